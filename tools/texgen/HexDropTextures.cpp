// The hexagon drop: the pale block face that each block tints with its own colour, the golden
// hexagon, the green landing pad it must come to rest on, the spiked pit that loses it, the stone
// of the fixed ledges and the sky behind them all.
#include <cmath>
#include <vector>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// Near white, so the material colour decides the block's tone; a bevel makes it read as a solid
// piece even when two blocks of one colour touch.
void DrawBlockFace(Image& image) {
  const float size = static_cast<float>(image.Width());
  Fill(image, RoundedRect(0, 0, size, size, 0), Solid(Hex(0x9A9A9A)));
  Fill(image, RoundedRect(6, 6, size - 6, size - 6, 14), VerticalGradient(6, WHITE, size - 6, Hex(0xD9D9D9)));
  Fill(image, Border(RoundedRect(20, 20, size - 20, size - 20, 10), 3), Solid(WithAlpha(Hex(0xFFFFFF), 0.7f)));
  Fill(image, RoundedRect(14, 12, size - 14, 30, 8), Solid(WithAlpha(WHITE, 0.45f)));
}

std::vector<Vec2> HexagonCorners(Vec2 centre, float radius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) * 3.14159265f / 3;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return corners;
}

// The front of the hexagon, laid out as its cap's texture coordinates map it (the corners at 0°,
// 60°, ... of a circle filling the picture), with a star that shows it turning as it rolls.
void DrawHexagonFace(Image& image) {
  const Vec2 centre{128, 128};
  Fill(image, RoundedRect(0, 0, 256, 256, 0), Solid(Hex(0xC98A12)));
  Fill(image, Polygon(HexagonCorners(centre, 122)), VerticalGradient(10, Hex(0xFFE27A), 246, Hex(0xF2A516)));
  Fill(image, Border(Polygon(HexagonCorners(centre, 104)), 5), Solid(WithAlpha(Hex(0xFFF4C2), 0.8f)));
  const Shape star = Star(centre, 62, 28, 5, 6);
  DrawShadow(image, star, Shadow{{0, 5}, 6, 0.3f});
  Fill(image, star, VerticalGradient(66, WHITE, 190, Hex(0xFFF0B0)));
}

// Bright green with arrows pointing down: the place to land.
void DrawGoalPad(Image& image) {
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  FillImage(image, VerticalGradient(0, Hex(0x8BE05A), height, Hex(0x3FA24A)));
  for (float x = 16; x < width; x += 64)
    Fill(image, Polygon({{x, 18}, {x + 32, 18}, {x + 16, 46}}), Solid(WithAlpha(Hex(0xFFF7B0), 0.9f)));
  Fill(image, RoundedRect(0, 0, width, 6, 0), Solid(Hex(0xC8F7A0)));
}

// Steel spikes over a dark red floor: the pit that loses the hexagon.
void DrawHexDropSpikes(Image& image) {
  const float size = static_cast<float>(image.Width());
  FillImage(image, VerticalGradient(0, Hex(0x5A1A22), size, Hex(0x2A0A10)));
  for (float x = 0; x < size; x += 32) {
    Fill(image, Polygon({{x + 2, size - 4}, {x + 16, size * 0.25f}, {x + 30, size - 4}}),
         VerticalGradient(size * 0.25f, WHITE, size, Hex(0x8A92A4)));
    Fill(image, Polygon({{x + 16, size * 0.25f}, {x + 30, size - 4}, {x + 16, size - 4}}),
         Solid(WithAlpha(Hex(0x50586A), 0.6f)));
  }
}

void DrawHexDropStone(Image& image) {
  const Noise noise(0x51E7u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float patches = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float grit = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    Rgba tone = Mix(Hex(0x7D7468), Hex(0xA89C8A), patches);
    if (grit > 0.95f) return Lighter(tone, 0.12f);
    if (grit < 0.04f) return Darker(tone, 0.15f);
    return tone;
  });
}

// A soft sky, lighter towards the horizon, with a few round clouds.
void DrawHexDropSky(Image& image) {
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  FillImage(image, VerticalGradient(0, Hex(0x7EC8F2), height, Hex(0xE4F5FF)));
  const Rgba cloud = WithAlpha(WHITE, 0.85f);
  for (const Vec2 at : {Vec2{width * 0.25f, height * 0.2f}, Vec2{width * 0.72f, height * 0.38f}}) {
    Fill(image,
         Union({Circle(at, 26), Circle({at.x + 30, at.y + 6}, 20), Circle({at.x - 30, at.y + 8}, 18),
                RoundedRect(at.x - 44, at.y + 4, at.x + 48, at.y + 26, 11)}),
         Solid(cloud));
  }
}

}  // namespace

void AddHexDropTextures(std::vector<TextureRecipe>& out) {
  out.push_back(MaterialTexture("HexDrop/block.png", 128, 128, DrawBlockFace));
  out.push_back(MaterialTexture("HexDrop/hexagon.png", 256, 256, DrawHexagonFace));
  out.push_back(MaterialTexture("HexDrop/goal.png", 256, 64, DrawGoalPad));
  out.push_back(Tile("HexDrop/spikes.png", 128, 128, DrawHexDropSpikes));
  out.push_back(Tile("HexDrop/stone.png", 256, 256, DrawHexDropStone));
  out.push_back(MaterialTexture("HexDrop/sky.png", 256, 512, DrawHexDropSky));
}

}  // namespace TexGen
