/*
 * Derives each sound's file name and asset path from its recipe name and writes the JSON list
 * through the same helpers, so the naming rule lives in one place.
 */
#include "tools/soundgen/Manifest.h"

#include <nlohmann/json.hpp>

namespace SoundGen {

std::string SoundFileName(const SoundRecipe& recipe) { return std::string(recipe.name) + ".wav"; }

std::string SoundAssetPath(const SoundRecipe& recipe) { return "Audio/" + SoundFileName(recipe); }

std::string BuildManifest(std::span<const SoundRecipe> recipes) {
  nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
  // Entries keep the order of the span; nothing sorts them here, so the caller must pass the
  // recipes by identifier.
  for (const SoundRecipe& recipe : recipes) {
    sounds.push_back({{"id", recipe.id},
                      {"name", recipe.name},
                      {"file", SoundAssetPath(recipe)},
                      {"type", SoundTypeName(recipe.type)},
                      {"loop", recipe.loop}});
  }
  nlohmann::ordered_json manifest;
  manifest["sounds"] = std::move(sounds);
  return manifest.dump(2) + "\n";
}

}  // namespace SoundGen
