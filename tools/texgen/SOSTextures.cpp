// The serenade: the power gauge (its band in the three zone colours, the frame with its ticks, the
// needle and the half-disc masks that cut the zones), the love bar's fill and heart, and the
// evening garden where he sings to her.
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// The gauge's pictures share one frame: the centre of the semicircle near the bottom edge, which is
// every gauge sprite's pivot, and a band swept 58° either side of twelve o'clock.
constexpr int GAUGE_WIDTH = 512;
constexpr int GAUGE_HEIGHT = 288;
constexpr Vec2 GAUGE_CENTRE = {256, 272};
constexpr float OUTER_RADIUS = 240;
constexpr float INNER_RADIUS = 120;
constexpr float HALF_SWEEP = 58.0f * 3.14159265f / 180.0f;

Shape GaugeSector(float outer, float inner) {
  const float s = std::sin(HALF_SWEEP);
  const float c = std::cos(HALF_SWEEP);
  const Shape wedge = Intersect(HalfPlane(GAUGE_CENTRE, {-c, s}), HalfPlane(GAUGE_CENTRE, {c, s}));
  return Intersect(Subtract(Circle(GAUGE_CENTRE, outer), Circle(GAUGE_CENTRE, inner)), wedge);
}

// One zone's colour over the whole band; the masks leave only the zone's own share of it.
void DrawGaugeBand(Image& image, Rgba light, Rgba dark) {
  Fill(image, GaugeSector(OUTER_RADIUS, INNER_RADIUS), RadialGradient(GAUGE_CENTRE, OUTER_RADIUS, dark, light));
}

// The rim around the band, ticks every tenth of the sweep, and the hub the needle turns on.
void DrawGaugeFrame(Image& image) {
  const Shape sector = GaugeSector(OUTER_RADIUS, INNER_RADIUS);
  DrawShadow(image, Border(sector, 10), Shadow{{0, 4}, 6, 0.3f});
  Fill(image, Border(sector, 10), INK);
  for (int tick = 0; tick <= 10; ++tick) {
    const float angle = -HALF_SWEEP + 2 * HALF_SWEEP * static_cast<float>(tick) / 10;
    const Vec2 direction = {std::sin(angle), -std::cos(angle)};
    const float from = tick % 5 == 0 ? OUTER_RADIUS - 34 : OUTER_RADIUS - 20;
    Fill(image,
         Capsule({GAUGE_CENTRE.x + direction.x * from, GAUGE_CENTRE.y + direction.y * from},
                 {GAUGE_CENTRE.x + direction.x * (OUTER_RADIUS - 6), GAUGE_CENTRE.y + direction.y * (OUTER_RADIUS - 6)},
                 3),
         WithAlpha(INK, 0.7f));
  }
  DrawPlate(image, Circle(GAUGE_CENTRE, 14), ButtonStyle(Tint::PURPLE));
}

// A tapered pointer from its hub (the pivot) up to a rounded tip.
void DrawNeedle(Image& image) {
  const Shape body = Union({Polygon({{18, 226}, {46, 226}, {34, 14}, {30, 14}}), Circle({32, 226}, 22)});
  DrawShadow(image, body, Shadow{{0, 3}, 4, 0.35f});
  Fill(image, Grow(body, 3), WHITE);
  Fill(image, body, VerticalGradient(14, Hex(0xE0434F), 226, Hex(0x8C1C3A)));
  Fill(image, Circle({32, 226}, 9), WHITE);
}

// A half-disc below its straight edge, which runs through the pivot; turning it turns the cut.
void DrawHalfDiscMask(Image& image) {
  Fill(image, Intersect(Circle({256, 256}, 254), HalfPlane({256, 256}, {0, -1})), WHITE);
}

void DrawLoveFill(Image& image) {
  PlateStyle style = ButtonStyle(Tint::PINK);
  style.lipHeight = 4;
  style.outlineWidth = 3;
  style.shadow.reset();
  style.gloss = 0.5f;
  DrawPlate(image, RoundedRect(10, 12, 246, 52, 20), style);
}

void DrawLoveBarHeart(Image& image) {
  PlateStyle style = ButtonStyle(Tint::RED);
  style.lipHeight = 6;
  DrawPlate(image, Heart({128, 132}, 200), style);
}

// Dusk over a garden: deep blue fading to rose at the horizon, a scatter of stars and the moon.
void DrawEveningSky(Image& image) {
  const Noise noise(0x5051u);
  const float height = static_cast<float>(image.Height());
  FillImage(image, [&](Vec2 p) {
    const float t = p.y / height;
    Rgba sky =
        t < 0.6f ? Mix(Hex(0x1E2457), Hex(0x6A4C93), t / 0.6f) : Mix(Hex(0x6A4C93), Hex(0xF29E9E), (t - 0.6f) / 0.4f);
    const float star = noise.Hash(static_cast<int>(p.x / 3), static_cast<int>(p.y / 3));
    if (t < 0.55f && star > 0.996f) sky = Mix(sky, WHITE, 0.85f * (1 - t));
    return sky;
  });
  Fill(image, Circle({380, 150}, 130),
       RadialGradient({380, 150}, 130, WithAlpha(Hex(0xFFF6D8), 0.3f), WithAlpha(Hex(0xFFF6D8), 0)));
  Fill(image, Subtract(Circle({380, 150}, 46), Circle({400, 136}, 40)), Hex(0xFFF3C4));
}

void DrawEveningLawn(Image& image) {
  const Noise noise(0x6A55u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float patches = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float blade = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    Rgba tone = Mix(Hex(0x3E6B45), Hex(0x5D8A4E), patches);
    if (blade > 0.93f) return Lighter(tone, 0.18f);
    if (blade < 0.06f) return Darker(tone, 0.18f);
    return tone;
  });
}

TextureRecipe GaugeSprite(const char* file, std::function<void(Image&)> draw) {
  TextureRecipe recipe = Sprite(file, GAUGE_WIDTH, GAUGE_HEIGHT, std::move(draw));
  recipe.pivot = {GAUGE_CENTRE.x / GAUGE_WIDTH, 1 - GAUGE_CENTRE.y / GAUGE_HEIGHT};
  return recipe;
}

}  // namespace

void AddSOSTextures(std::vector<TextureRecipe>& out) {
  out.push_back(
      GaugeSprite("SOS/gauge_miss.png", [](Image& image) { DrawGaugeBand(image, Hex(0xF2707A), Hex(0xB93A4B)); }));
  out.push_back(
      GaugeSprite("SOS/gauge_yellow.png", [](Image& image) { DrawGaugeBand(image, Hex(0xFFE27A), Hex(0xF0B429)); }));
  out.push_back(
      GaugeSprite("SOS/gauge_green.png", [](Image& image) { DrawGaugeBand(image, Hex(0x8BE68B), Hex(0x2FA84F)); }));
  out.push_back(GaugeSprite("SOS/gauge_frame.png", DrawGaugeFrame));
  TextureRecipe needle = Sprite("SOS/gauge_needle.png", 64, 256, DrawNeedle);
  needle.pivot = {0.5f, 1 - 226.0f / 256.0f};
  out.push_back(needle);
  out.push_back(Sprite("SOS/gauge_mask.png", 512, 512, DrawHalfDiscMask));
  out.push_back(SlicedSprite("SOS/love_fill.png", 256, 64, {32, 32, 0, 0}, DrawLoveFill));
  out.push_back(Sprite("SOS/heart.png", 256, 256, DrawLoveBarHeart));
  out.push_back(Sprite("SOS/evening_sky.png", 512, 1024, DrawEveningSky));
  out.push_back(Tile("SOS/lawn.png", 256, 256, DrawEveningLawn));
}

}  // namespace TexGen
