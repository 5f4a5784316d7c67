// The result moment: win and lose badges, the hint and closing-text bubble, the phrase ribbon, the
// light rays behind a badge and the confetti sheet.

#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr Vec2 BADGE_CENTRE{192, 186};

Shape BigCheck() { return Union({Capsule({128, 192}, {170, 234}, 22), Capsule({170, 234}, {262, 136}, 22)}); }

Shape BigCross() {
  const float reach = 52;
  return Union({Capsule(BADGE_CENTRE - Vec2{reach, reach}, BADGE_CENTRE + Vec2{reach, reach}, 21),
                Capsule(BADGE_CENTRE + Vec2{-reach, reach}, BADGE_CENTRE + Vec2{reach, -reach}, 21)});
}

void DrawBadge(Image& image, Tint rim, Tint face, const Shape& symbol) {
  PlateStyle rimStyle;
  rimStyle.swatch = SwatchOf(rim);
  rimStyle.outlineWidth = 6;
  rimStyle.gloss = 0.45f;
  rimStyle.shadow = Shadow{{0, 10}, 14, 0.3f};
  DrawPlate(image, Circle(BADGE_CENTRE, 164), rimStyle);
  PlateStyle faceStyle;
  faceStyle.swatch = SwatchOf(face);
  faceStyle.outlineWidth = 6;
  faceStyle.gloss = 0.35f;
  faceStyle.shadow.reset();
  // The face is set into the rim: a thin dark groove, then the coloured face.
  Fill(image, Circle(BADGE_CENTRE, 136), WithAlpha(INK, 0.35f));
  DrawPlate(image, Circle(BADGE_CENTRE, 130), faceStyle);
  GlyphStyle glyph;
  glyph.outline = SwatchOf(face).dark;
  glyph.outlineWidth = 7;
  glyph.shadow = Shadow{{0, 6}, 6, 0.3f};
  glyph.fill = VerticalGradient(120, WHITE, 260, Hex(0xE6EEF8));
  DrawGlyph(image, symbol, glyph);
}

void DrawWinBadge(Image& image) {
  DrawBadge(image, Tint::YELLOW, Tint::GREEN, BigCheck());
  // Three small stars riding the rim's top make it read as a reward, not a confirmation.
  const struct {
    Vec2 at;
    float size;
  } stars[] = {{{192, 36}, 27}, {{94, 66}, 19}, {{290, 66}, 19}};
  PlateStyle starStyle;
  starStyle.swatch = SwatchOf(Tint::YELLOW);
  starStyle.swatch.light = Hex(0xFFFBD6);
  starStyle.outlineWidth = 4;
  starStyle.gloss = 0.4f;
  starStyle.shadow = Shadow{{0, 3}, 4, 0.3f};
  for (const auto& star : stars) {
    DrawPlate(image, Star(star.at, star.size, star.size * 0.48f, 5, star.size * 0.16f), starStyle);
  }
}

void DrawLoseBadge(Image& image) { DrawBadge(image, Tint::GREY, Tint::RED, BigCross()); }

void DrawBubble(Image& image) {
  // The tail sits inside the bottom-left corner patch, so slicing never stretches it.
  const Shape body = RoundedRect(10, 8, 246, 150, 40);
  const Shape tail = Grow(Polygon({{44, 140}, {86, 140}, {36, 180}}), 2);
  PlateStyle style = PanelStyle();
  style.outlineWidth = 5;
  style.swatch.dark = Hex(0x5E7BB0);
  style.shadow = Shadow{{0, 6}, 8, 0.25f};
  DrawPlate(image, SmoothUnion(body, tail, 10), style);
}

// Wide speech bubbles drawn at the size the views show them, so their text panels stay crisp and
// their corners round without nine-slicing: the level hint hangs from the title (tail on top), the
// closing text of a level is spoken from below (tail at the bottom left).
constexpr int WIDE_BUBBLE_WIDTH = 920;
constexpr int HINT_BUBBLE_HEIGHT = 330;
constexpr int END_BUBBLE_HEIGHT = 340;

void DrawWideBubble(Image& image, bool tailOnTop) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  const Shape body = tailOnTop ? RoundedRect(14, 44, w - 14, h - 20, 58) : RoundedRect(14, 12, w - 14, h - 56, 58);
  const Shape tail = tailOnTop ? Polygon({{w / 2 - 52, 60}, {w / 2 + 52, 60}, {w / 2, 8}})
                               : Polygon({{120, h - 70}, {214, h - 70}, {96, h - 10}});
  PlateStyle style = PanelStyle();
  style.outlineWidth = 7;
  style.swatch.dark = Hex(0x5E7BB0);
  style.shadow = Shadow{{0, 8}, 10, 0.25f};
  DrawPlate(image, SmoothUnion(body, Grow(tail, 3), 16), style);
}

void DrawRibbon(Image& image) {
  // Folded tails at both ends behind a long band; the band's middle stretches.
  const Swatch red = SwatchOf(Tint::RED);
  const Shape leftTail = Polygon({{8, 64}, {104, 64}, {104, 148}, {8, 148}, {40, 106}});
  const Shape rightTail = Polygon({{504, 64}, {408, 64}, {408, 148}, {504, 148}, {472, 106}});
  const Shape tails = Grow(Union({leftTail, rightTail}), 3);
  DrawShadow(image, tails, Shadow{{0, 6}, 8, 0.25f});
  Fill(image, tails, red.dark);
  Fill(image, Grow(Union({leftTail, rightTail}), -2),
       VerticalGradient(64, Darker(red.base, 0.1f), 148, Darker(red.base, 0.3f)));
  // The folds: small dark triangles where the band turns under.
  Fill(image, Polygon({{80, 116}, {104, 116}, {104, 148}}), Darker(red.dark, 0.35f));
  Fill(image, Polygon({{432, 116}, {408, 116}, {408, 148}}), Darker(red.dark, 0.35f));
  PlateStyle band;
  band.swatch = red;
  band.outlineWidth = 5;
  band.gloss = 0.4f;
  band.shadow = Shadow{{0, 6}, 8, 0.25f};
  DrawPlate(image, RoundedRect(72, 20, 440, 118, 14), band);
}

void DrawRays(Image& image) {
  const Vec2 c{256, 256};
  constexpr int RAYS = 16;
  for (int i = 0; i < RAYS; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / RAYS;
    const float spread = PI / RAYS * 0.55f;
    const Shape ray = Polygon({c, OnCircle(c, 300, a - spread), OnCircle(c, 300, a + spread)});
    Fill(image, ray, RadialGradient(c, 250, WithAlpha(Hex(0xFFF6C8), 0.85f), WithAlpha(Hex(0xFFF6C8), 0.0f)));
  }
  FillSoft(image, Circle(c, 90), RadialGradient(c, 150, WithAlpha(WHITE, 0.9f), WithAlpha(Hex(0xFFF1B0), 0.0f)), 60);
}

// One confetti piece per 64 x 64 cell; bright and lit from the top left, as paper catches light.
void DrawConfettiPiece(Image& image, int cell, const Shape& piece, Tint tint) {
  const Vec2 origin{static_cast<float>((cell % 4) * 64), static_cast<float>((cell / 4) * 64)};
  const Shape placed = Translate(piece, origin);
  const Swatch s = SwatchOf(tint);
  Fill(image, placed, s.dark);
  Fill(image, Grow(placed, -2.5f), LinearGradient(origin + Vec2{12, 12}, s.light, origin + Vec2{52, 52}, s.base));
}

void DrawConfetti(Image& image) {
  const Vec2 c{32, 32};
  DrawConfettiPiece(image, 0, Rotate(RoundedRect(14, 22, 50, 42, 3), c, Radians(-20)), Tint::RED);
  DrawConfettiPiece(image, 1, Circle(c, 17), Tint::YELLOW);
  DrawConfettiPiece(image, 2, Grow(Polygon({{32, 10}, {54, 50}, {10, 50}}), 2), Tint::BLUE);
  DrawConfettiPiece(image, 3, Star(c, 24, 11, 5, 3), Tint::ORANGE);
  DrawConfettiPiece(
      image, 4,
      Union({Arc({32, 21}, 11, 8, Radians(180), Radians(360)), Arc({32, 43}, 11, 8, Radians(0), Radians(180))}),
      Tint::PURPLE);
  DrawConfettiPiece(image, 5, Heart(c, 42), Tint::PINK);
  DrawConfettiPiece(image, 6, Grow(Polygon({{32, 8}, {52, 32}, {32, 56}, {12, 32}}), 1.5f), Tint::TEAL);
  DrawConfettiPiece(image, 7, Border(Circle(c, 15), 8), Tint::GREEN);
}

}  // namespace

void AddCelebrationTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("UI/badge_win.png", 384, 384, DrawWinBadge));
  out.push_back(Sprite("UI/badge_lose.png", 384, 384, DrawLoseBadge));
  TextureRecipe bubble = SlicedSprite("UI/bubble_hint.png", 256, 192, {96, 54, 52, 84}, DrawBubble);
  bubble.pivot = {36.0f / 256.0f, 1.0f - 182.0f / 192.0f};  // at the tail's tip: the bubble points from there
  out.push_back(bubble);
  TextureRecipe hint = Sprite("UI/bubble_hint_wide.png", WIDE_BUBBLE_WIDTH, HINT_BUBBLE_HEIGHT,
                              [](Image& image) { DrawWideBubble(image, true); });
  hint.pivot = {0.5f, 1.0f - 8.0f / HINT_BUBBLE_HEIGHT};
  out.push_back(hint);
  TextureRecipe end = Sprite("UI/bubble_end_wide.png", WIDE_BUBBLE_WIDTH, END_BUBBLE_HEIGHT,
                             [](Image& image) { DrawWideBubble(image, false); });
  end.pivot = {96.0f / WIDE_BUBBLE_WIDTH, 10.0f / END_BUBBLE_HEIGHT};
  out.push_back(end);
  out.push_back(SlicedSprite("UI/ribbon_banner.png", 512, 160, {124, 124, 0, 0}, DrawRibbon));
  out.push_back(Sprite("UI/glow_rays.png", 512, 512, DrawRays));
  TextureRecipe confetti = Sprite("UI/confetti_pieces.png", 256, 128, DrawConfetti);
  confetti.grid = {4, 2};
  out.push_back(confetti);
}

}  // namespace TexGen
