// The leg-drawing climber: the earth the climber wheels over (grass on top, soil below), the sky
// behind the level and the pennant that marks the girl's end of the way.
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// Mapped onto the front of every ground block: a band of grass with a wavy lower edge over
// layered soil with pebbles, so a block reads as solid ground at any width.
void DrawGround(Image& image) {
  const Noise noise(0x1E6Du);
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  FillImage(image, [&](Vec2 p) {
    const float v = p.y / height;
    const float wave = 0.075f + 0.012f * std::sin(p.x / width * 38) + 0.01f * noise.Fractal(p.x / 24, 0.5f, 3, 2);
    const float grit = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    if (v < wave) {
      const Rgba grass = Mix(Hex(0x5FB341), Hex(0x86D05A), noise.Fractal(p.x / 18, p.y / 6, 3, 2));
      return v < wave - 0.012f ? grass : Darker(grass, 0.25f);
    }
    const float layers = 0.5f + 0.5f * std::sin(v * 40 + noise.Fractal(p.x / 60, p.y / 60, 3, 2) * 4);
    Rgba soil = Mix(Hex(0x8A5A34), Hex(0xA06C40), layers * 0.6f + noise.Fractal(p.x / 40, p.y / 40, 4, 3) * 0.4f);
    soil = Mix(soil, Hex(0x6E4427), std::fmin(1.0f, (v - wave) * 0.9f));
    if (grit > 0.985f) return Lighter(soil, 0.3f);
    if (grit < 0.02f) return Darker(soil, 0.2f);
    return soil;
  });
}

// A bright sky fading to a pale horizon, soft clouds high up and a line of far green hills low
// down, where they show just above the level's ground.
void DrawHillsSky(Image& image) {
  const Noise noise(0x5C1Eu);
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  FillImage(image, [&](Vec2 p) {
    const float u = p.x / width;
    const float v = p.y / height;
    const float ridge =
        0.49f - 0.035f * std::sin(u * 7 + 1) - 0.02f * std::sin(u * 17) - 0.015f * noise.Fractal(u * 6, 0.3f, 6, 2);
    Rgba sky = Mix(Hex(0x5CB2EE), Hex(0xD8F0FF), std::fmin(1.0f, v / 0.5f));
    const float cloud = noise.Fractal(u * 5, v * 9, 5, 2);
    const float band = std::fmax(0.0f, 1 - std::fabs(v - 0.25f) * 3.5f);
    sky = Mix(sky, Hex(0xFFFFFF), std::fmin(1.0f, std::fmax(0.0f, (cloud - 0.55f) * 4) * band) * 0.85f);
    const Rgba hill = Mix(Hex(0xB5DBA2), Hex(0x96C68A), std::fmin(1.0f, std::fmax(0.0f, v - ridge) * 6));
    // The ridge blends over one pixel, so it stays smooth when the picture is drawn large.
    return Mix(sky, hill, std::fmin(1.0f, std::fmax(0.0f, (v - ridge) * height + 0.5f)));
  });
}

// A red pennant with a white heart, its staff on the left edge.
void DrawFlag(Image& image) {
  Fill(image, Polygon({{4, 6}, {124, 40}, {4, 90}}), Hex(0xE2455A));
  Fill(image, Polygon({{4, 70}, {124, 40}, {4, 90}}), Darker(Hex(0xE2455A), 0.2f));
  Fill(image, Heart({44, 46}, 34), Hex(0xFFFFFF));
}

}  // namespace

void AddLegDrawTextures(std::vector<TextureRecipe>& out) {
  out.push_back(MaterialTexture("LegDraw/ground.png", 256, 512, DrawGround));
  out.push_back(MaterialTexture("LegDraw/sky.png", 512, 1024, DrawHillsSky));
  out.push_back(Sprite("LegDraw/flag.png", 128, 96, DrawFlag));
}

}  // namespace TexGen
