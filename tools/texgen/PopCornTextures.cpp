// The popcorn fill: the red and white stripes of the popcorn box behind the glass, the dashed
// marker line drawn across the glass (tinted by the game as it fills), the round pour button with
// a popped kernel on it, and the kernel's own speckled skin.
#include <cmath>
#include <vector>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr float PI = 3.14159265f;

// Four stripes across the tile, softly shaded like printed card.
void DrawBoxStripes(Image& image) {
  const Noise noise(0xC0A7u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float phase = std::fmod(p.x / size * 4, 1.0f);
    const float edge = std::fmin(std::fabs(phase - 0.5f), 0.25f) / 0.25f;
    const bool red = phase < 0.5f;
    Rgba tone = red ? Hex(0xD8343A) : Hex(0xFFF4E4);
    tone = Darker(tone, 0.06f * (1 - edge) + 0.05f * noise.Fractal(p.x / size * 8, p.y / size * 8, 8, 3));
    return tone;
  });
}

// A white dashed band with round ends on every dash; the material's colour turns it red or green.
void DrawDashedLine(Image& image) {
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  constexpr int DASHES = 4;
  const float step = width / DASHES;
  for (int dash = 0; dash < DASHES; ++dash) {
    const float left = dash * step + step * 0.18f;
    const float right = (dash + 1) * step - step * 0.18f;
    const Shape dashShape = Capsule({left, height * 0.5f}, {right, height * 0.5f}, height * 0.34f);
    // A dark rim keeps the dash readable over both the red and the white stripes.
    Fill(image, Grow(dashShape, height * 0.1f), INK);
    Fill(image, dashShape, WHITE);
  }
}

// A popped kernel: a cluster of puffs around a middle one, cream with a buttery shade.
Shape KernelShape(Vec2 center, float size) {
  std::vector<Shape> puffs{Circle(center, size * 0.42f)};
  for (int i = 0; i < 5; ++i) {
    const float angle = i * 2 * PI / 5 + 0.3f;
    puffs.push_back(Circle({center.x + std::cos(angle) * size * 0.42f, center.y + std::sin(angle) * size * 0.42f},
                           size * (0.26f + 0.04f * static_cast<float>(i % 2))));
  }
  return Union(puffs);
}

void DrawPourButton(Image& image) {
  PlateStyle style = ButtonStyle(Tint::RED);
  style.lipHeight = 14;
  DrawPlate(image, Circle({128, 122}, 112), style);
  GlyphStyle glyph;
  glyph.fill = Solid(Hex(0xFFF6DC));
  glyph.outline = Hex(0x9A5A1A);
  glyph.outlineWidth = 5;
  DrawGlyph(image, KernelShape({128, 118}, 92), glyph);
}

// The skin of a piece: cream with butter-yellow blotches, seamless.
void DrawKernelSkin(Image& image) {
  const Noise noise(0x9E11u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float blotch = noise.Fractal(p.x / size * 6, p.y / size * 6, 6, 3);
    Rgba tone = Mix(Hex(0xFFF8E6), Hex(0xF4CF6A), std::fmax(0.0f, blotch - 0.45f) * 2.2f);
    return tone;
  });
}

}  // namespace

void AddPopCornTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Tile("PopCorn/box_stripes.png", 256, 256, DrawBoxStripes));
  out.push_back(MaterialTexture("PopCorn/line_dash.png", 256, 32, DrawDashedLine));
  out.push_back(Sprite("PopCorn/pour_button.png", 256, 256, DrawPourButton));
  out.push_back(Tile("PopCorn/kernel_skin.png", 128, 128, DrawKernelSkin));
}

}  // namespace TexGen
