/*
 * Builds texture recipes and renders them. Sprite() is the base of the other builders, so a change
 * to it reaches all of them, and Tile() adds repeating on top of MaterialTexture(). Building a
 * recipe draws nothing: the function is stored and runs when RenderTexture() is called.
 */
#include "tools/texgen/TextureRecipe.h"

#include <stdexcept>

namespace TexGen {

namespace {

// Enough bleeding to cover what bilinear filtering and a few mip levels reach into.
constexpr int BLEED_PASSES = 8;

}  // namespace

TextureRecipe Sprite(std::string file, int width, int height, std::function<void(Image&)> draw) {
  TextureRecipe recipe;
  recipe.file = std::move(file);
  recipe.width = width;
  recipe.height = height;
  recipe.draw = std::move(draw);
  return recipe;
}

TextureRecipe SlicedSprite(std::string file, int width, int height, SliceBorder border,
                           std::function<void(Image&)> draw) {
  TextureRecipe recipe = Sprite(std::move(file), width, height, std::move(draw));
  recipe.border = border;
  return recipe;
}

TextureRecipe MaterialTexture(std::string file, int width, int height, std::function<void(Image&)> draw) {
  TextureRecipe recipe = Sprite(std::move(file), width, height, std::move(draw));
  recipe.kind = TextureKind::TEXTURE;
  return recipe;
}

TextureRecipe Tile(std::string file, int width, int height, std::function<void(Image&)> draw) {
  TextureRecipe recipe = MaterialTexture(std::move(file), width, height, std::move(draw));
  recipe.wrap = WrapMode::REPEAT;
  return recipe;
}

TextureRecipe ReadableTexture(std::string file, int width, int height, std::function<void(Image&)> draw) {
  TextureRecipe recipe = Sprite(std::move(file), width, height, std::move(draw));
  recipe.kind = TextureKind::TEXTURE;
  recipe.readable = true;
  // Makes RenderTexture() skip the bleeding, which would otherwise change colours the game reads
  // back.
  recipe.exactPixels = true;
  return recipe;
}

Image RenderTexture(const TextureRecipe& recipe) {
  // Calling an empty std::function would throw an error that doesn't say which picture is at
  // fault; this one names the file.
  if (!recipe.draw) {
    throw std::invalid_argument(recipe.file + " has no drawing");
  }
  Image image(recipe.width, recipe.height);
  recipe.draw(image);
  if (!recipe.exactPixels) {
    // Has to follow the drawing, since it spreads the finished colours into the clear pixels that
    // filtering would otherwise mix into the edges.
    image.BleedColourIntoClearPixels(BLEED_PASSES);
  }
  return image;
}

}  // namespace TexGen
