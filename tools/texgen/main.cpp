// ostrak-texgen OUTDIR: draws every picture of the game into OUTDIR/Textures, with textures.json
// beside them written last, so a complete manifest means a complete set.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/texgen/Manifest.h"
#include "tools/texgen/TextureRecipes.h"

namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed over it, so a failed run never leaves half a file that a
// later build would take for finished.
void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  fs::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      throw std::runtime_error("cannot write " + partial.string());
    }
  }
  std::error_code error;
  fs::rename(partial, path, error);
  if (error) {
    fs::remove(partial, error);
    throw std::runtime_error("cannot replace " + path.string());
  }
}

}  // namespace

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
      WriteFileAtomically(outDir / TexGen::TextureAssetPath(recipe),
                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    WriteFileAtomically(outDir / "Textures" / "textures.json", TexGen::BuildManifest(recipes));
    std::printf("ostrak-texgen: wrote %zu textures to %s\n", recipes.size(), (outDir / "Textures").string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-texgen: %s\n", error.what());
    return 1;
  }
}
