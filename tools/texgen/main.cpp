// ostrak-texgen OUTDIR: draws every picture of the game into OUTDIR/Textures, with textures.json
// beside them written last, so a complete manifest means a complete set.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/GeneratedFile.h"
#include "tools/texgen/Manifest.h"
#include "tools/texgen/TextureRecipes.h"

namespace fs = std::filesystem;
using ToolCommon::WriteFileAtomically;

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]).empty()) {
    std::fprintf(stderr, "usage: ostrak-texgen OUTDIR\n");
    return 2;
  }
  try {
    const fs::path outDir(argv[1]);
    const auto recipes = TexGen::TextureRecipes();
    for (const TexGen::TextureRecipe& recipe : recipes) {
      const std::vector<std::uint8_t> png = TexGen::EncodePng(TexGen::RenderTexture(recipe));
      const fs::path file = outDir / TexGen::TextureAssetPath(recipe);
      WriteFileAtomically(file, png);
      // A picture that imports other than the engine's defaults (a repeating tile, a sprite's pivot,
      // size or slicing) says so in the settings beside it; a stale file from an earlier recipe goes.
      const fs::path meta = fs::path(file) += ".meta";
      if (const auto settings = TexGen::BuildImportSettings(recipe))
        WriteFileAtomically(meta, *settings);
      else
        fs::remove(meta);
    }
    WriteFileAtomically(outDir / "Textures" / "textures.json", TexGen::BuildManifest(recipes));
    std::printf("ostrak-texgen: wrote %zu textures to %s\n", recipes.size(), (outDir / "Textures").string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-texgen: %s\n", error.what());
    return 1;
  }
}
