#pragma once
// textures.json: how the game should import each generated picture.
#include <optional>
#include <span>
#include <string>

#include "tools/texgen/TextureRecipe.h"

namespace TexGen {

// { "textures": [ { "file", "width", "height", "type", "wrap", "readable",
//                   sprites also: "pivot", "border", "pixelsPerUnit", sheets also: "grid" }, ... ] }
std::string BuildManifest(std::span<const TextureRecipe> recipes);

// The "<png>.meta" import settings the engine reads beside a picture, for what differs from its
// defaults (clamped; a sprite pivoted at its centre, 100 pixels per unit, not sliced):
// {"wrapMode": "Repeat", "pivot": [x, y], "pixelsPerUnit": n, "border": [left, bottom, right, top]}.
// None when the picture imports as the defaults say.
std::optional<std::string> BuildImportSettings(const TextureRecipe& recipe);

}  // namespace TexGen
