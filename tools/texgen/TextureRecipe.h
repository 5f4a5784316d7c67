#pragma once
// One picture of the game: where it goes, how the game should import it, and how it is drawn.
#include <functional>
#include <string>

#include "tools/texgen/Image.h"

namespace TexGen {

enum class TextureKind {
  SPRITE,   // shown on UI images and sprite renderers; has a pivot and may be 9-sliced
  TEXTURE,  // mapped onto materials
};

enum class WrapMode { CLAMP, REPEAT };

// Pixels kept unstretched at each edge when the sprite is resized (9-slicing); all 0 = not sliced.
struct SliceBorder {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool IsSliced() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

// Where the sprite is anchored, as fractions of its size from its bottom-left corner.
struct Pivot {
  float x = 0.5f;
  float y = 0.5f;
};

// A sheet of equal frames, read left to right, top to bottom.
struct SheetGrid {
  int columns = 1;
  int rows = 1;
};

struct TextureRecipe {
  std::string file;  // below the Textures folder, e.g. "UI/button_green.png"
  int width = 0;
  int height = 0;
  TextureKind kind = TextureKind::SPRITE;
  SliceBorder border;
  Pivot pivot;
  SheetGrid grid;
  float pixelsPerUnit = 100;
  WrapMode wrap = WrapMode::CLAMP;
  bool readable = false;     // the game reads the pixels on the CPU (stencils, brushes)
  bool exactPixels = false;  // written exactly as drawn: no colour bleeding into clear pixels
  std::function<void(Image&)> draw;
};

TextureRecipe Sprite(std::string file, int width, int height, std::function<void(Image&)> draw);
TextureRecipe SlicedSprite(std::string file, int width, int height, SliceBorder border,
                           std::function<void(Image&)> draw);
// A picture mapped onto a material, clamped at its edges (decals, palettes).
TextureRecipe MaterialTexture(std::string file, int width, int height, std::function<void(Image&)> draw);
// A seamless surface texture that repeats.
TextureRecipe Tile(std::string file, int width, int height, std::function<void(Image&)> draw);
// A picture whose pixels the game reads back; kept exact.
TextureRecipe ReadableTexture(std::string file, int width, int height, std::function<void(Image&)> draw);

// Draws the picture at its size; throws if the recipe is incomplete.
Image RenderTexture(const TextureRecipe& recipe);

}  // namespace TexGen
