#pragma once
// Clip sets: sounds a level names by asset path (the tones of a melody, its full song, an
// ambience), described by a recipe file in the repository rather than by code. See README.md for
// the recipe format. Reading a recipe checks all of it; a fault throws RecipeError naming the
// recipe and the member ("WriteSong_1.json: clips[2].parts[0].notes[3]: unknown pitch \"H5\"").
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/Sequencer.h"
#include "tools/soundgen/Signal.h"

namespace SoundGen {

class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ClipRecipe {
  std::string file;  // below the set's folder, ends in .wav
  Arrangement arrangement;
  float peak = 0.75f;
};

struct ClipSet {
  std::string folder;  // below the assets root ("Sounds/Levels/WriteSong_1")
  std::vector<ClipRecipe> clips;

  // The asset path of one of its clips.
  std::string AssetPath(const ClipRecipe& clip) const { return folder + "/" + clip.file; }
};

// `source` names the recipe in messages.
ClipSet ParseClipSet(std::string_view json, const std::string& source);
ClipSet ReadClipSet(const std::filesystem::path& recipeFile);

// "C4" is 60, "A4" 69; sharps "#", flats "b"; octaves -1 to 9. Throws RecipeError otherwise.
int PitchToKey(std::string_view pitch);

Signal RenderClip(const ClipRecipe& clip);

}  // namespace SoundGen
