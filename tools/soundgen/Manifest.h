#pragma once
// sounds.json: what the game's sound system loads to fill its clip table.
#include <span>
#include <string>

#include "tools/soundgen/SoundRecipes.h"

namespace SoundGen {

// The file name of a sound below the Audio folder, and its path relative to the assets root.
std::string SoundFileName(const SoundRecipe& recipe);
std::string SoundAssetPath(const SoundRecipe& recipe);

// { "sounds": [ { "id", "name", "file", "type", "loop" }, ... ] } in identifier order.
std::string BuildManifest(std::span<const SoundRecipe> recipes);

}  // namespace SoundGen
