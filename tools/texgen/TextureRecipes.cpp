/*
 * Gathers the recipes of the families into one list that the tool walks to draw the pictures and
 * then to build the manifest.
 */
#include "tools/texgen/TextureRecipes.h"

#include <vector>

#include "tools/texgen/TextureGroups.h"

namespace TexGen {

std::span<const TextureRecipe> TextureRecipes() {
  // Built once, on the first call, and never changed afterwards, so the returned span stays valid
  // for later callers.
  static const std::vector<TextureRecipe> recipes = [] {
    std::vector<TextureRecipe> all;
    AddPanelAndButtonTextures(all);
    AddIconTextures(all);
    AddHudTextures(all);
    AddLanguageTextures(all);
    AddCelebrationTextures(all);
    AddAdTextures(all);
    AddSplashTextures(all);
    AddCharacterTextures(all);
    AddEffectTextures(all);
    AddPinPullTextures(all);
    AddStencilTextures(all);
    AddRoadTextures(all);
    AddReverseLKTextures(all);
    AddSOSTextures(all);
    AddDrawEscapeTextures(all);
    AddHexDropTextures(all);
    AddPullTextures(all);
    AddLegDrawTextures(all);
    AddPathDeliveryTextures(all);
    AddWriteSongTextures(all);
    AddPopCornTextures(all);
    return all;
  }();
  return recipes;
}

// For example, "UI/button_green.png" becomes "Textures/UI/button_green.png".
std::string TextureAssetPath(const TextureRecipe& recipe) { return "Textures/" + recipe.file; }

}  // namespace TexGen
