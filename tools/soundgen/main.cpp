// ostrak-soundgen OUTDIR: synthesises every sound of the game into OUTDIR, one WAV per sound
// identifier, and writes sounds.json beside them last, so a complete manifest means a complete set.
//
// ostrak-soundgen --clips ASSETS_ROOT RECIPE...: writes the clips of each recipe file below
// ASSETS_ROOT (at the paths levels name them by), then Sounds/clips.json listing every clip
// written, last for the same reason.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/GeneratedFile.h"
#include "tools/soundgen/ClipRecipe.h"
#include "tools/soundgen/Manifest.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

namespace fs = std::filesystem;
using ToolCommon::WriteFileAtomically;

namespace {

int WriteIdentifierSounds(const fs::path& outDir) {
  fs::create_directories(outDir);
  const auto recipes = SoundGen::SoundRecipes();
  for (const SoundGen::SoundRecipe& recipe : recipes) {
    WriteFileAtomically(outDir / SoundGen::SoundFileName(recipe), SoundGen::EncodeWav(SoundGen::RenderSound(recipe)));
  }
  WriteFileAtomically(outDir / "sounds.json", SoundGen::BuildManifest(recipes));
  std::printf("ostrak-soundgen: wrote %zu sounds to %s\n", recipes.size(), outDir.string().c_str());
  return 0;
}

int WriteClipSets(const fs::path& assetsRoot, const std::vector<fs::path>& recipeFiles) {
  // Every recipe is read before anything is written, so one bad recipe leaves no half set behind.
  std::vector<std::pair<std::string, SoundGen::ClipSet>> sets;
  for (const fs::path& file : recipeFiles) sets.emplace_back(file.filename().string(), SoundGen::ReadClipSet(file));
  nlohmann::ordered_json clips = nlohmann::ordered_json::array();
  for (const auto& [recipe, set] : sets) {
    for (const SoundGen::ClipRecipe& clip : set.clips) {
      const SoundGen::Signal sound = SoundGen::RenderClip(clip);
      WriteFileAtomically(assetsRoot / set.AssetPath(clip), SoundGen::EncodeWav(sound));
      clips.push_back({{"path", set.AssetPath(clip)}, {"seconds", SoundGen::DurationOf(sound)}, {"recipe", recipe}});
    }
  }
  WriteFileAtomically(assetsRoot / "Sounds" / "clips.json", nlohmann::ordered_json{{"clips", clips}}.dump(2) + "\n");
  std::printf("ostrak-soundgen: wrote %zu clips of %zu recipes below %s\n", clips.size(), sets.size(),
              assetsRoot.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool clipMode = !args.empty() && args[0] == "--clips";
  if ((clipMode && args.size() < 3) || (!clipMode && (args.size() != 1 || args[0].empty()))) {
    std::fprintf(stderr, "usage: ostrak-soundgen OUTDIR\n       ostrak-soundgen --clips ASSETS_ROOT RECIPE...\n");
    return 2;
  }
  try {
    if (!clipMode) return WriteIdentifierSounds(fs::path(args[0]));
    return WriteClipSets(fs::path(args[1]), std::vector<fs::path>(args.begin() + 2, args.end()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-soundgen: %s\n", error.what());
    return 1;
  }
}
