// Stand-in frames for advertisements and the cross-promotion button: the banner slot, the full-screen
// card with its close button and countdown ring, and the promotion picture's frame.
#include "tools/texgen/Font.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

void DrawBannerFrame(Image& image) {
  // Flush with the bottom of the screen: no shadow, a light face and a clear rim.
  const Shape frame = RoundedRect(2, 2, 638, 98, 18);
  Fill(image, frame, Hex(0x9AA9C2));
  Fill(image, Grow(frame, -3), VerticalGradient(4, WHITE, 96, Hex(0xE9EEF6)));
  Fill(image, Border(Grow(frame, -9), 2), WithAlpha(Hex(0x9AA9C2), 0.5f));
}

void DrawAdCard(Image& image) {
  PlateStyle style = PanelStyle();
  style.shadow = Shadow{{0, 10}, 14, 0.35f};
  DrawPlate(image, RoundedRect(16, 12, 496, 488, 44), style);
}

void DrawAdTag(Image& image) {
  const Shape tag = RoundedRect(4, 4, 92, 44, 12);
  Fill(image, tag, SwatchOf(Tint::YELLOW).dark);
  Fill(image, Grow(tag, -3), VerticalGradient(6, SwatchOf(Tint::YELLOW).light, 42, SwatchOf(Tint::YELLOW).base));
  const Font& font = Font::Bold();
  constexpr float CAP = 20;
  const float width = font.LineWidth("AD", CAP, 1);
  Fill(image, Union(font.Glyphs("AD", {48 - width * 0.5f, 24 + CAP * 0.5f}, CAP, 1)), INK);
}

void DrawCloseButton(Image& image) {
  const Vec2 c{48, 46};
  DrawShadow(image, Circle(c, 40), Shadow{{0, 3}, 4, 0.3f});
  Fill(image, Circle(c, 40), WithAlpha(Hex(0x141C33), 0.72f));
  Fill(image, Border(Circle(c, 38.5f), 3), WithAlpha(WHITE, 0.85f));
  const float reach = 14;
  Fill(image,
       Union({Capsule(c - Vec2{reach, reach}, c + Vec2{reach, reach}, 4.5f),
              Capsule(c + Vec2{-reach, reach}, c + Vec2{reach, -reach}, 4.5f)}),
       WHITE);
}

void DrawCountdownTrack(Image& image) {
  const Vec2 c{64, 64};
  Fill(image, Circle(c, 60), WithAlpha(Hex(0x141C33), 0.6f));
  Fill(image, Border(Circle(c, 50), 10), WithAlpha(WHITE, 0.25f));
}

// White, so the ad's timer can tint it; a radial fill on it shows the time left.
void DrawCountdownRing(Image& image) { Fill(image, Border(Circle({64, 64}, 50), 10), WHITE); }

void DrawPromoFrame(Image& image) {
  // A rim around a clear window: the promotion's animated picture shows through from below.
  const Shape outer = RoundedRect(8, 6, 248, 246, 40);
  const Shape window = RoundedRect(24, 22, 232, 230, 26);
  PlateStyle style;
  style.swatch = SwatchOf(Tint::YELLOW);
  style.outlineWidth = 4;
  style.gloss = 0.45f;
  style.shadow = Shadow{{0, 6}, 8, 0.3f};
  DrawShadow(image, Subtract(outer, window), *style.shadow);
  style.shadow.reset();
  Fill(image, Subtract(outer, Grow(window, 4)), style.swatch.dark);
  Fill(image, Subtract(Grow(outer, -4), window), VerticalGradient(6, style.swatch.light, 246, style.swatch.base));
  Fill(image, Border(window, 4), style.swatch.dark);
  // A soft inner shadow along the window's top edge sets the picture into the frame.
  FillSoft(image, Subtract(Translate(Grow(window, 6), {0, -6}), Translate(window, {0, 4})),
           Solid(WithAlpha(INK, 0.25f)), 5);
}

void DrawPromoBadge(Image& image) {
  PlateStyle style = ButtonStyle(Tint::RED);
  style.lipHeight = 5;
  style.shadow = Shadow{{0, 3}, 4, 0.3f};
  DrawPlate(image, Circle({48, 45}, 40), style);
  GlyphStyle glyph;
  glyph.outline = SwatchOf(Tint::RED).dark;
  glyph.outlineWidth = 3;
  glyph.shadow.reset();
  DrawGlyph(image, Grow(Polygon({{40, 28}, {64, 42}, {40, 56}}), 3), glyph);
}

}  // namespace

void AddAdTextures(std::vector<TextureRecipe>& out) {
  out.push_back(SlicedSprite("Ads/banner_frame.png", 640, 100, {24, 24, 24, 24}, DrawBannerFrame));
  out.push_back(SlicedSprite("Ads/ad_card.png", 512, 512, {72, 72, 68, 80}, DrawAdCard));
  out.push_back(Sprite("Ads/ad_tag.png", 96, 48, DrawAdTag));
  out.push_back(Sprite("Ads/close_button.png", 96, 96, DrawCloseButton));
  out.push_back(Sprite("Ads/countdown_ring_bg.png", 128, 128, DrawCountdownTrack));
  out.push_back(Sprite("Ads/countdown_ring.png", 128, 128, DrawCountdownRing));
  out.push_back(SlicedSprite("CrossPromo/promo_frame.png", 256, 256, {52, 52, 52, 56}, DrawPromoFrame));
  out.push_back(Sprite("CrossPromo/promo_badge.png", 96, 96, DrawPromoBadge));
}

}  // namespace TexGen
