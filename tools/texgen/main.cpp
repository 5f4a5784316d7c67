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

constexpr std::string_view kRepeatImport = "{\"wrapMode\": \"Repeat\"}\n";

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
      // The engine imports pictures clamped; a tile says on its import settings that it repeats.
      if (recipe.wrap == TexGen::WrapMode::REPEAT) WriteFileAtomically(fs::path(file) += ".meta", kRepeatImport);
    }
    WriteFileAtomically(outDir / "Textures" / "textures.json", TexGen::BuildManifest(recipes));
    std::printf("ostrak-texgen: wrote %zu textures to %s\n", recipes.size(), (outDir / "Textures").string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-texgen: %s\n", error.what());
    return 1;
  }
}
