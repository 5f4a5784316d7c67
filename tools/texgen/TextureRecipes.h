#pragma once
// Every picture the game ships, in a fixed order (the manifest's order).
#include <span>
#include <string>

#include "tools/texgen/TextureRecipe.h"

namespace TexGen {

std::span<const TextureRecipe> TextureRecipes();

// The path of a texture relative to the assets root, as the game loads it.
std::string TextureAssetPath(const TextureRecipe& recipe);

}  // namespace TexGen
