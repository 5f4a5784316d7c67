// ostrak-soundgen OUTDIR: synthesises every sound of the game into OUTDIR, one WAV per sound
// identifier, and writes sounds.json beside them last, so a complete manifest means a complete set.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/GeneratedFile.h"
#include "tools/soundgen/Manifest.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

namespace fs = std::filesystem;
using ToolCommon::WriteFileAtomically;

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]).empty()) {
    std::fprintf(stderr, "usage: ostrak-soundgen OUTDIR\n");
    return 2;
  }
  try {
    const fs::path outDir(argv[1]);
    fs::create_directories(outDir);
    const auto recipes = SoundGen::SoundRecipes();
    for (const SoundGen::SoundRecipe& recipe : recipes) {
      WriteFileAtomically(outDir / SoundGen::SoundFileName(recipe),
                 SoundGen::EncodeWav(SoundGen::RenderSound(recipe)));
    }
    WriteFileAtomically(outDir / "sounds.json", SoundGen::BuildManifest(recipes));
    std::printf("ostrak-soundgen: wrote %zu sounds to %s\n", recipes.size(), outDir.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-soundgen: %s\n", error.what());
    return 1;
  }
}
