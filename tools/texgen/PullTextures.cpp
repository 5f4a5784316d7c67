// The candy pull: the sweet-shop wallpaper behind the level, the wafer the boxes are made of, the
// striped sticks and the arrow on those to drag, the warning stripes of the dead zones, the bomb's
// spark and the cup's labels.
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// Soft pink with faint diagonal candy stripes and dots, dark enough at the bottom that the cup
// stands out.
void DrawShopWallpaper(Image& image) {
  const float height = static_cast<float>(image.Height());
  FillImage(image, [&](Vec2 p) {
    const float stripe = 0.5f + 0.5f * std::sin((p.x + p.y) * 0.06f);
    Rgba tone = Mix(Hex(0xFFD9E8), Hex(0xFFC4DC), stripe * 0.6f);
    const float cellX = std::fmod(p.x, 64.f) - 32, cellY = std::fmod(p.y, 64.f) - 32;
    if (cellX * cellX + cellY * cellY < 36) tone = Lighter(tone, 0.5f);
    return Mix(tone, Hex(0xB77AA8), std::fmax(0.f, p.y / height - 0.55f) * 0.9f);
  });
}

// Baked wafer: golden with a grid of darker grooves.
void DrawWafer(Image& image) {
  const Noise noise(0x3AF1u);
  FillImage(image, [&](Vec2 p) {
    const float gx = std::fabs(std::fmod(p.x, 32.f) - 16) / 16;
    const float gy = std::fabs(std::fmod(p.y, 32.f) - 16) / 16;
    const float groove = std::fmax(gx, gy);
    Rgba tone = Mix(Hex(0xE8B66A), Hex(0xD49A4C), noise.Fractal(p.x / 40, p.y / 40, 3, 2) * 0.6f);
    if (groove > 0.82f) tone = Darker(tone, 0.3f);
    return tone;
  });
}

// Red and white twist of a candy cane, wrapped around the stick.
void DrawCane(Image& image) {
  FillImage(image, [&](Vec2 p) {
    const float band = std::fmod(p.x + p.y, 64.f);
    return band < 30 ? Hex(0xE8223C) : Hex(0xFFF6F6);
  });
}

// Black and red warning stripes.
void DrawDanger(Image& image) {
  FillImage(image, [&](Vec2 p) {
    const float band = std::fmod(p.x + p.y, 64.f);
    return band < 32 ? Hex(0x2B1A22) : Hex(0xE0303A);
  });
}

void DrawSpark(Image& image) {
  Fill(image, Star({64, 64}, 60, 18, 8, 2), RadialGradient({64, 64}, 60, Hex(0xFFFDE0), Hex(0xFF9A1A, 0.8f)));
}

// A wrapped sweet of the colour the cup wants, on a round white plate: this is where the candies go.
void DrawCupLabel(Image& image, Rgba light, Rgba dark) {
  Fill(image, Circle({128, 128}, 120), Hex(0xFFFFFF));
  Fill(image, Border(Circle({128, 128}, 120), 8), Hex(0x4AB8E0));
  Fill(image, Polygon({{40, 100}, {84, 128}, {40, 156}}), dark);
  Fill(image, Polygon({{216, 100}, {172, 128}, {216, 156}}), dark);
  Fill(image, Circle({128, 128}, 50), RadialGradient({112, 110}, 70, light, dark));
}

// A fat arrow pointing right, over the sticks that must be dragged out.
void DrawDragArrow(Image& image) {
  const Shape arrow = Union({RoundedRect(16, 44, 150, 84, 14), Polygon({{130, 14}, {240, 64}, {130, 114}})});
  Fill(image, Grow(arrow, 8), Hex(0x8A1C3A));
  Fill(image, arrow, VerticalGradient(14, Hex(0xFFFFFF), 114, Hex(0xFFD0E0)));
}

}  // namespace

void AddPullTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("Pull/wallpaper.png", 512, 1024, DrawShopWallpaper));
  out.push_back(Tile("Pull/wafer.png", 128, 128, DrawWafer));
  out.push_back(Tile("Pull/cane.png", 128, 128, DrawCane));
  out.push_back(Tile("Pull/danger.png", 128, 128, DrawDanger));
  out.push_back(Sprite("Pull/spark.png", 128, 128, DrawSpark));
  out.push_back(Sprite("Pull/drag_arrow.png", 256, 128, DrawDragArrow));
  out.push_back(
      Sprite("Pull/cup_label.png", 256, 256, [](Image& image) { DrawCupLabel(image, Hex(0xFFB3E2), Hex(0xE0309A)); }));
  out.push_back(Sprite("Pull/cup_label_green.png", 256, 256,
                       [](Image& image) { DrawCupLabel(image, Hex(0xC8F5B0), Hex(0x6FB85A)); }));
}

}  // namespace TexGen
