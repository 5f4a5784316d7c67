#pragma once
// The game's house look, in one place so every picture agrees: soft saturated colours, gentle
// vertical gradients, a thin darker rim, a soft drop shadow and a glossy highlight on top.
#include <optional>

#include "tools/texgen/Image.h"
#include "tools/texgen/Paint.h"
#include "tools/texgen/Shape.h"

namespace TexGen {

struct Swatch {
  Rgba light;  // top of the gradient
  Rgba base;   // bottom of the gradient
  Rgba dark;   // rim and underside
};

enum class Tint { GREEN, BLUE, ORANGE, RED, PURPLE, YELLOW, TEAL, PINK, GREY, CREAM };

Swatch SwatchOf(Tint tint);

// The deep blue that outlines text and glyphs, and tints every shadow.
constexpr Rgba INK = {0.15f, 0.20f, 0.36f, 1.0f};

struct Shadow {
  Vec2 offset{0, 6};
  float softness = 8;
  float alpha = 0.28f;
};

struct PlateStyle {
  Swatch swatch;
  float outlineWidth = 4;
  float lipHeight = 0;  // a darker underside that makes buttons look pressable
  float gloss = 0.38f;  // opacity of the highlight at its top
  std::optional<Shadow> shadow = Shadow{};
};

// A filled UI surface: panel, button, badge, bar.
void DrawPlate(Image& image, const Shape& shape, const PlateStyle& style);
PlateStyle ButtonStyle(Tint tint);
PlateStyle PanelStyle();

struct GlyphStyle {
  Paint fill = Solid(WHITE);
  Rgba outline = WithAlpha(INK, 0.55f);
  float outlineWidth = 4;
  std::optional<Shadow> shadow = Shadow{{0, 4}, 5, 0.30f};
};

// A symbol drawn on top of buttons: white with a soft rim, so it reads on any colour.
void DrawGlyph(Image& image, const Shape& shape, const GlyphStyle& style = {});

void DrawShadow(Image& image, const Shape& shape, const Shadow& shadow);

}  // namespace TexGen
