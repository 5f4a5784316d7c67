#pragma once
// textures.json: how the game should import each generated picture.
#include <span>
#include <string>

#include "tools/texgen/TextureRecipe.h"

namespace TexGen {

// { "textures": [ { "file", "width", "height", "type", "wrap", "readable",
//                   sprites also: "pivot", "border", "pixelsPerUnit", sheets also: "grid" }, ... ] }
std::string BuildManifest(std::span<const TextureRecipe> recipes);

}  // namespace TexGen
