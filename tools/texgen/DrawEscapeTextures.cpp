// Draw escape: a meadow sky behind the level, earth with a grass cap for the ground pieces, the
// saw blade that spins in the dead zones and the rail a travelling saw runs along.
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr float PI = 3.14159265f;

Shape Puff(Vec2 at, float size) {
  return Union({Ellipse({at.x, at.y}, {size * 0.55f, size * 0.3f}),
                Circle({at.x - size * 0.22f, at.y - size * 0.12f}, size * 0.26f),
                Circle({at.x + size * 0.14f, at.y - size * 0.2f}, size * 0.3f)});
}

// Sky fading to a pale horizon with soft clouds and two rows of far hills, kept light so the
// black lines the player draws stand out everywhere.
void DrawMeadowSky(Image& image) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  FillImage(image, VerticalGradient(0, Hex(0x7CC8F2), h * 0.75f, Hex(0xEAF7FF)));
  FillSoft(image, Circle({w * 0.2f, h * 0.12f}, 46), Solid(WithAlpha(Hex(0xFFF6C8), 0.9f)), 60);
  const struct {
    Vec2 at;
    float size;
  } clouds[] = {{{380, 150}, 150}, {{120, 330}, 120}, {{420, 520}, 100}, {{160, 690}, 90}};
  for (const auto& cloud : clouds)
    Fill(image, Puff(cloud.at, cloud.size),
         VerticalGradient(cloud.at.y - cloud.size * 0.5f, WithAlpha(Hex(0xFFFFFF), 0.95f),
                          cloud.at.y + cloud.size * 0.3f, WithAlpha(Hex(0xDDEEFA), 0.9f)));
  const Noise noise(0xD3E5u);
  const auto hills = [&](float base, float height, float phase, Rgba colour) {
    std::vector<Vec2> outline{{0, h}};
    for (int x = 0; x <= 32; ++x) {
      const float px = w * static_cast<float>(x) / 32;
      const float wave = std::sin(px / w * 2 * PI * 1.3f + phase) * 0.6f + noise.Fractal(px / 64, phase, 8, 2) * 0.4f;
      outline.push_back({px, base - height * wave});
    }
    outline.push_back({w, h});
    Fill(image, Polygon(outline), colour);
  };
  hills(h * 0.82f, 60, 0.7f, Hex(0xB9DFB0));
  hills(h * 0.9f, 50, 2.4f, Hex(0x9DD096));
}

// Brown earth with darker clods and a few pebbles; repeats both ways.
void DrawEarth(Image& image) {
  const Noise noise(0xE417u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float clods = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float grit = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    Rgba tone = Mix(Hex(0x8A5A36), Hex(0xA87248), clods);
    if (grit > 0.96f) return Lighter(tone, 0.18f);
    if (grit < 0.04f) return Darker(tone, 0.18f);
    return tone;
  });
  const Vec2 pebbles[] = {{40, 60}, {170, 30}, {210, 150}, {90, 200}, {140, 110}};
  for (const Vec2& at : pebbles) {
    Fill(image, Ellipse(at, {11, 7}), Hex(0x6E4A30));
    Fill(image, Ellipse({at.x - 2, at.y - 2}, {8, 4.5f}), Hex(0xB99A7C));
  }
}

// The grass cap laid along the top of the ground: a bright band with blades poking up, and a
// soft dark lip where it meets the earth below.
void DrawGrassCap(Image& image) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  const Noise noise(0x6A55u);
  Fill(image, RoundedRect(-4, h * 0.3f, w + 4, h * 0.92f, 0),
       VerticalGradient(h * 0.3f, Hex(0x7FD15A), h * 0.92f, Hex(0x4E9F35)));
  for (int blade = 0; blade < 24; ++blade) {
    const float x = (static_cast<float>(blade) + 0.5f) * w / 24;
    const float tall = h * (0.14f + 0.16f * noise.Hash(blade, 3));
    Fill(image, Polygon({{x - 5, h * 0.32f}, {x + noise.Hash(blade, 9) * 6 - 3, h * 0.3f - tall}, {x + 5, h * 0.32f}}),
         Hex(0x7FD15A));
  }
  Fill(image, RoundedRect(-4, h * 0.86f, w + 4, h * 0.94f, 0), WithAlpha(Hex(0x2F5E22), 0.6f));
}

// A steel blade with hooked teeth round a dark hub; drawn facing the camera, spun by the game.
void DrawSawBlade(Image& image) {
  const Vec2 centre{128, 128};
  std::vector<Vec2> teeth;
  constexpr int TEETH = 16;
  for (int tooth = 0; tooth < TEETH; ++tooth) {
    const float a = 2 * PI * static_cast<float>(tooth) / TEETH;
    const float b = a + 2 * PI / TEETH * 0.7f;
    teeth.push_back({centre.x + std::cos(a) * 96, centre.y + std::sin(a) * 96});
    teeth.push_back({centre.x + std::cos(b) * 124, centre.y + std::sin(b) * 124});
  }
  const Shape blade = Polygon(teeth);
  DrawShadow(image, blade, Shadow{{0, 4}, 6, 0.35f});
  Fill(image, blade, Hex(0x5B6370));
  Fill(image, Circle(centre, 92), RadialGradient({110, 105}, 110, Hex(0xE8EDF2), Hex(0x98A3AF)));
  for (int slot = 0; slot < 6; ++slot) {
    const float a = 2 * PI * static_cast<float>(slot) / 6;
    Fill(image,
         Capsule({centre.x + std::cos(a) * 40, centre.y + std::sin(a) * 40},
                 {centre.x + std::cos(a) * 70, centre.y + std::sin(a) * 70}, 6),
         Hex(0x7A8592));
  }
  Fill(image, Circle(centre, 26), Hex(0x3B424C));
  Fill(image, Circle(centre, 10), Hex(0xC9D1DA));
}

// A dark groove with a light edge that a travelling saw runs along; stretched to its length.
void DrawRail(Image& image) {
  const float w = static_cast<float>(image.Width());
  Fill(image, RoundedRect(2, 4, w - 2, 28, 12), Hex(0x4A3B32));
  Fill(image, RoundedRect(8, 10, w - 8, 22, 6), Hex(0x2A211C));
}

}  // namespace

void AddDrawEscapeTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("DrawEscape/meadow_sky.png", 512, 1024, DrawMeadowSky));
  TextureRecipe earth = Tile("DrawEscape/earth.png", 256, 256, DrawEarth);
  earth.pixelsPerUnit = 256;
  out.push_back(earth);
  TextureRecipe grass = Tile("DrawEscape/grass_cap.png", 256, 64, DrawGrassCap);
  grass.pixelsPerUnit = 256;
  out.push_back(grass);
  out.push_back(Sprite("DrawEscape/saw_blade.png", 256, 256, DrawSawBlade));
  TextureRecipe rail = SlicedSprite("DrawEscape/saw_rail.png", 64, 32, SliceBorder{14, 14, 0, 0}, DrawRail);
  rail.pixelsPerUnit = 128;
  out.push_back(rail);
}

}  // namespace TexGen
