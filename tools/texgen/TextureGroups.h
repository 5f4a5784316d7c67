/*
 * Declares functions that share one contract: the caller owns the vector and passes it in, and the
 * recipes of a family go into it. TextureRecipes() calls each of them once, so a new family needs
 * both a declaration here and a call there, or its pictures are neither drawn nor listed in the
 * manifest.
 */
#pragma once
// The recipe families, one source file each; TextureRecipes() strings them together.
#include <vector>

#include "tools/texgen/TextureRecipe.h"

namespace TexGen {

void AddPanelAndButtonTextures(std::vector<TextureRecipe>& out);
void AddIconTextures(std::vector<TextureRecipe>& out);
void AddHudTextures(std::vector<TextureRecipe>& out);
void AddLanguageTextures(std::vector<TextureRecipe>& out);
void AddCelebrationTextures(std::vector<TextureRecipe>& out);
void AddAdTextures(std::vector<TextureRecipe>& out);
void AddSplashTextures(std::vector<TextureRecipe>& out);
void AddCharacterTextures(std::vector<TextureRecipe>& out);
void AddEffectTextures(std::vector<TextureRecipe>& out);
void AddPinPullTextures(std::vector<TextureRecipe>& out);
void AddStencilTextures(std::vector<TextureRecipe>& out);
void AddRoadTextures(std::vector<TextureRecipe>& out);
void AddReverseLKTextures(std::vector<TextureRecipe>& out);
void AddSOSTextures(std::vector<TextureRecipe>& out);
void AddDrawEscapeTextures(std::vector<TextureRecipe>& out);
void AddHexDropTextures(std::vector<TextureRecipe>& out);
void AddPullTextures(std::vector<TextureRecipe>& out);
void AddLegDrawTextures(std::vector<TextureRecipe>& out);
void AddPathDeliveryTextures(std::vector<TextureRecipe>& out);
// The wallpaper recipes hold copies of their colours, because they are drawn long after this
// call's local table is gone.
void AddWriteSongTextures(std::vector<TextureRecipe>& out);
void AddPopCornTextures(std::vector<TextureRecipe>& out);

}  // namespace TexGen
