// ostrak-soundgen OUTDIR: synthesises every sound of the game into OUTDIR, one WAV per sound
// identifier, and writes sounds.json beside them last, so a complete manifest means a complete set.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/soundgen/Manifest.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed over it, so a failed run never leaves half a file that a
// later build would take for finished.
void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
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

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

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
      WriteBytes(outDir / SoundGen::SoundFileName(recipe),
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
