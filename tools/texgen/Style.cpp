/*
 * Turns a tint or a ready style into layered drawing on an image. Paint goes on from back to
 * front: soft shadow, rim, body, then highlight, so each later layer covers the middle of the one
 * before and leaves only its edge showing. Plates take their colours from a swatch, while glyphs
 * carry their own fill and outline; both share the same shadow step.
 */
#include "tools/texgen/Style.h"

#include "tools/texgen/Painter.h"

namespace TexGen {

Swatch SwatchOf(Tint tint) {
  switch (tint) {
    case Tint::GREEN:
      return {Hex(0x9BE55A), Hex(0x45B82E), Hex(0x2B8320)};
    case Tint::BLUE:
      return {Hex(0x7FD6FF), Hex(0x2F93EC), Hex(0x1D60AE)};
    case Tint::ORANGE:
      return {Hex(0xFFCF5C), Hex(0xFF8E26), Hex(0xC2580F)};
    case Tint::RED:
      return {Hex(0xFF8F9C), Hex(0xF04860), Hex(0xA82640)};
    case Tint::PURPLE:
      return {Hex(0xC9A2FF), Hex(0x8C5DF0), Hex(0x5A36AE)};
    case Tint::YELLOW:
      return {Hex(0xFFF08A), Hex(0xFFC21F), Hex(0xC98A00)};
    case Tint::TEAL:
      return {Hex(0x7FF0DA), Hex(0x1FBFA6), Hex(0x0E7E6E)};
    case Tint::PINK:
      return {Hex(0xFFB3DA), Hex(0xFF6FB1), Hex(0xC23D7E)};
    case Tint::GREY:
      return {Hex(0xE3E8EF), Hex(0xAEB8C7), Hex(0x7A869A)};
    case Tint::CREAM:
      return {Hex(0xFFFFFF), Hex(0xEAF2FC), Hex(0x8FA8CC)};
  }
  // Reached only by a value outside the enumerators, which then draws plain white.
  return {WHITE, WHITE, WHITE};
}

void DrawShadow(Image& image, const Shape& shape, const Shadow& shadow) {
  FillSoft(image, Translate(shape, shadow.offset), Solid(WithAlpha(INK, shadow.alpha)), shadow.softness);
}

void DrawPlate(Image& image, const Shape& shape, const PlateStyle& style) {
  if (style.shadow) {
    DrawShadow(image, shape, *style.shadow);
  }
  // The whole shape is filled dark; the rim is what the smaller inner shape leaves uncovered.
  Fill(image, shape, style.swatch.dark);
  const Shape inner = Grow(shape, -style.outlineWidth);
  Shape face = inner;
  if (style.lipHeight > 0) {
    Fill(image, inner, Darker(style.swatch.base, 0.18f));
    // With y pointing down, the shifted copy cuts a strip off the bottom. For a button 100 high
    // with rim 4 and lip 9, inner spans 4 to 96, the face 4 to 87, and the lip shows from 87 to
    // 96.
    face = Intersect(inner, Translate(inner, {0, -style.lipHeight}));
  }
  const Bounds box = face.Box();
  Fill(image, face, VerticalGradient(box.minY, style.swatch.light, box.maxY, style.swatch.base));
  if (style.gloss > 0) {
    // The highlight follows the face's own outline along the top, so it stays even when the
    // picture is stretched sideways as a 9-slice.
    const float inset = style.outlineWidth * 0.75f + 2.0f;
    const Shape lit = Grow(face, -inset);
    const float height = lit.Box().Height();
    // Keeps the top 48% of the lit area, which is where the gradient below ends.
    const Shape gloss = Intersect(lit, Translate(lit, {0, -height * 0.52f}));
    Fill(image, gloss,
         VerticalGradient(lit.Box().minY, WithAlpha(WHITE, style.gloss), lit.Box().minY + height * 0.48f,
                          WithAlpha(WHITE, style.gloss * 0.15f)));
  }
}

PlateStyle ButtonStyle(Tint tint) {
  PlateStyle style;
  style.swatch = SwatchOf(tint);
  style.outlineWidth = 4;
  style.lipHeight = 9;
  return style;
}

PlateStyle PanelStyle() {
  PlateStyle style;
  style.swatch = SwatchOf(Tint::CREAM);
  style.outlineWidth = 4;
  // Zero skips the highlight, and the default lip of zero leaves the face filling everything
  // inside the rim.
  style.gloss = 0;
  style.shadow = Shadow{{0, 8}, 12, 0.25f};
  return style;
}

void DrawGlyph(Image& image, const Shape& shape, const GlyphStyle& style) {
  if (style.shadow) {
    // The shadow is cast from the grown shape so that it matches the glyph including its rim.
    DrawShadow(image, Grow(shape, style.outlineWidth), *style.shadow);
  }
  if (style.outlineWidth > 0) {
    Fill(image, Grow(shape, style.outlineWidth), style.outline);
  }
  Fill(image, shape, style.fill);
}

}  // namespace TexGen
