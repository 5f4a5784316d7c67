/*
 * Turns picture recipes into JSON text at two levels of detail. One function walks the whole span
 * and spells out the values of each picture, while the other looks at a single recipe and keeps
 * just what departs from the defaults, so it may have nothing to say. Both use the ordered JSON
 * type, which keeps keys in the order they are written, so equal recipes give equal text.
 */
#include "tools/texgen/Manifest.h"

#include <cmath>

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
    // A 1 by 1 grid is left out; 4 columns by 1 row already counts as a sheet.
    if (recipe.grid.columns > 1 || recipe.grid.rows > 1) {
      entry["grid"] = {{"columns", recipe.grid.columns}, {"rows", recipe.grid.rows}};
    }
    textures.push_back(std::move(entry));
  }
  nlohmann::ordered_json manifest;
  manifest["textures"] = std::move(textures);
  return manifest.dump(2) + "\n";
}

std::optional<std::string> BuildImportSettings(const TextureRecipe& recipe) {
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  if (recipe.wrap == WrapMode::REPEAT) settings["wrapMode"] = "Repeat";
  if (recipe.kind == TextureKind::SPRITE) {
    const Pivot centred;
    // Six decimals say a pivot to a thousandth of a pixel without the float's binary noise.
    const auto decimal = [](float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; };
    // A change in one coordinate writes both, since the array is read by position.
    if (recipe.pivot.x != centred.x || recipe.pivot.y != centred.y)
      settings["pivot"] = {decimal(recipe.pivot.x), decimal(recipe.pivot.y)};
    if (recipe.pixelsPerUnit != TextureRecipe{}.pixelsPerUnit) settings["pixelsPerUnit"] = recipe.pixelsPerUnit;
    const SliceBorder& b = recipe.border;
    // The sides have no names here, so the order left, bottom, right, top carries the meaning.
    if (b.IsSliced()) settings["border"] = {b.left, b.bottom, b.right, b.top};
  }
  if (settings.empty()) return std::nullopt;
  return settings.dump() + "\n";
}

}  // namespace TexGen
