// The path-drawing kinds: the lawn the paths are painted on, the clear picture that wipes the
// ground canvas, the ring that marks where each path starts (tinted in the path's colour), the
// paving of the walkways and the heart a blown kiss flies as.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

void DrawParkLawn(Image& image) {
  const Noise noise(0x1A3Bu);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float patches = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float blades = noise.Fractal(p.x / size * 32, p.y / size * 32, 32, 2);
    Rgba tone = Mix(Hex(0x5C9440), Hex(0x72A84E), patches);
    return Mix(tone, Hex(0x4B8233), std::clamp((blades - 0.55f) * 2.5f, 0.0f, 0.6f));
  });
}

void DrawPaving(Image& image) {
  const Noise noise(0x2C4Du);
  const float size = static_cast<float>(image.Width());
  constexpr float STONE = 64;
  FillImage(image, [&](Vec2 p) {
    const float row = std::floor(p.y / STONE);
    const float x = p.x + (static_cast<int>(row) % 2 == 0 ? 0 : STONE * 0.5f);
    const float u = std::fmod(x, STONE);
    const float v = std::fmod(p.y, STONE);
    const float edge = std::min(std::min(u, STONE - u), std::min(v, STONE - v));
    const float grain = noise.Fractal(p.x / size * 8, p.y / size * 8, 8, 2);
    const Rgba stone = Mix(Hex(0xD9CBB0), Hex(0xC4B394), grain);
    return edge < 2.5f ? Hex(0x9C8C70) : stone;
  });
}

// White, so the marker's material tints it in its courier's colour.
void DrawStartRing(Image& image) {
  FillImage(image, [](Vec2) { return Rgba{1, 1, 1, 0}; });
  Fill(image, Arc({128, 128}, 104, 26, 0, 6.2831f), Rgba{1, 1, 1, 1});
  Fill(image, Circle({128, 128}, 44), Rgba{1, 1, 1, 0.55f});
}

void DrawDeliveryHeart(Image& image) {
  FillImage(image, [](Vec2) { return Rgba{1, 1, 1, 0}; });
  Fill(image, Heart({128, 132}, 232), Hex(0xB0123A));
  Fill(image, Heart({128, 128}, 200), Hex(0xFF4F7B));
  Fill(image, Circle({86, 92}, 20), Hex(0xFFC2D2));
}

}  // namespace

void AddPathDeliveryTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Tile("PathDelivery/lawn.png", 256, 256, DrawParkLawn));
  out.push_back(Tile("PathDelivery/paving.png", 256, 256, DrawPaving));
  out.push_back(Sprite("PathDelivery/start_ring.png", 256, 256, DrawStartRing));
  out.push_back(Sprite("PathDelivery/heart.png", 256, 256, DrawDeliveryHeart));
  out.push_back(MaterialTexture("PathDelivery/canvas_clear.png", 8, 8, [](Image& image) {
    FillImage(image, [](Vec2) { return Rgba{0, 0, 0, 0}; });
  }));
}

}  // namespace TexGen
