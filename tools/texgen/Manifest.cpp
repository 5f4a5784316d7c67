/*
 * Describes each recipe as one JSON entry, in the order given. The ordered JSON type keeps keys as
 * inserted, so the text stays stable between runs for the same recipes.
 */
#include "tools/texgen/Manifest.h"

#include <nlohmann/json.hpp>

#include "tools/texgen/TextureRecipes.h"

namespace TexGen {

std::string BuildManifest(std::span<const TextureRecipe> recipes) {
  nlohmann::ordered_json textures = nlohmann::ordered_json::array();
  for (const TextureRecipe& recipe : recipes) {
    nlohmann::ordered_json entry;
    entry["file"] = TextureAssetPath(recipe);
    entry["width"] = recipe.width;
    entry["height"] = recipe.height;
    // Any kind other than SPRITE is written as "texture", so a new kind needs its own case here.
    entry["type"] = recipe.kind == TextureKind::SPRITE ? "sprite" : "texture";
    entry["wrap"] = recipe.wrap == WrapMode::REPEAT ? "repeat" : "clamp";
    entry["readable"] = recipe.readable;
    if (recipe.kind == TextureKind::SPRITE) {
      entry["pivot"] = {{"x", recipe.pivot.x}, {"y", recipe.pivot.y}};
      entry["border"] = {{"left", recipe.border.left},
                         {"right", recipe.border.right},
                         {"top", recipe.border.top},
                         {"bottom", recipe.border.bottom}};
      entry["pixelsPerUnit"] = recipe.pixelsPerUnit;
    }
    // One dimension above 1 is enough: 4 by 1 gets a grid, 1 by 1 does not.
    if (recipe.grid.columns > 1 || recipe.grid.rows > 1) {
      entry["grid"] = {{"columns", recipe.grid.columns}, {"rows", recipe.grid.rows}};
    }
    textures.push_back(std::move(entry));
  }
  nlohmann::ordered_json manifest;
  manifest["textures"] = std::move(textures);
  return manifest.dump(2) + "\n";
}

}  // namespace TexGen
