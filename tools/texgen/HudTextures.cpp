// In-level overlays: progress bars (straight and circular), the target counter's pill, rating stars
// and the tutorial hand.
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr Vec2 RING_CENTRE{128, 128};
constexpr float RING_RADIUS = 100;
constexpr float RING_WIDTH = 26;

// Sunken track: darker at the top, as if lit from above into a groove.
void DrawBarTrack(Image& image) {
  const Shape track = RoundedRect(4, 6, 252, 58, 26);
  FillSoft(image, Translate(track, {0, 2}), Solid(WithAlpha(WHITE, 0.6f)), 1.5f);
  Fill(image, track, INK);
  const Shape inner = Grow(track, -4);
  Fill(image, inner, VerticalGradient(10, Hex(0x1C2748), 54, Hex(0x3A4C7E)));
}

void DrawBarFill(Image& image) {
  PlateStyle style = ButtonStyle(Tint::GREEN);
  style.lipHeight = 4;
  style.outlineWidth = 3;
  style.shadow.reset();
  style.gloss = 0.5f;
  DrawPlate(image, RoundedRect(10, 12, 246, 52, 20), style);
}

Shape Ring() { return Border(Circle(RING_CENTRE, RING_RADIUS), RING_WIDTH); }

void DrawRingTrack(Image& image) {
  const Shape track = Border(Circle(RING_CENTRE, RING_RADIUS), RING_WIDTH + 12);
  DrawShadow(image, track, Shadow{{0, 5}, 6, 0.25f});
  Fill(image, track, WithAlpha(INK, 0.85f));
  Fill(image, Border(Circle(RING_CENTRE, RING_RADIUS), RING_WIDTH + 4), Hex(0x2A3964));
}

// White, so the bar's renderers can tint it with the progress colour; soft shading keeps it round.
void DrawRingFill(Image& image, const Shape& ring) {
  Fill(image, ring, VerticalGradient(RING_CENTRE.y - RING_RADIUS, WHITE, RING_CENTRE.y + RING_RADIUS, Hex(0xD5DCE8)));
  const Shape highlight = Border(Circle(RING_CENTRE, RING_RADIUS + RING_WIDTH * 0.22f), RING_WIDTH * 0.22f);
  Fill(image, Intersect(highlight, ring), WithAlpha(WHITE, 0.6f));
}

// The half that the rotating masks reveal or cover; right side, centred like the ring.
Shape RightHalf(const Shape& shape) { return Intersect(shape, HalfPlane(RING_CENTRE, {-1, 0})); }

void DrawCounterPill(Image& image) {
  const Shape pill = RoundedRect(6, 6, 250, 90, 40);
  Fill(image, pill, WithAlpha(INK, 0.72f));
  Fill(image, Border(Grow(pill, -3), 3), WithAlpha(WHITE, 0.35f));
}

Shape StarShape() { return Star({64, 66}, 58, 28, 5, 9); }

void DrawStar(Image& image, bool full) {
  PlateStyle style;
  style.outlineWidth = 5;
  if (full) {
    style.swatch = SwatchOf(Tint::YELLOW);
    style.gloss = 0.5f;
  } else {
    style.swatch = {Hex(0xB7C3D8), Hex(0xD8E0EC), Hex(0x7D8BA6)};  // a hollow: darker at the top
    style.gloss = 0;
    style.shadow = Shadow{{0, 3}, 4, 0.18f};
  }
  DrawPlate(image, StarShape(), style);
}

void DrawHand(Image& image) {
  // A pointing hand with the index finger up; the fingertip is the pivot, so the hand's path points
  // are where it touches.
  const Shape finger = Capsule({84, 36}, {84, 126}, 20);
  const Shape palm = RoundedRect(66, 106, 176, 206, 40);
  const Shape middle = Capsule({118, 114}, {120, 140}, 18);
  const Shape ring = Capsule({147, 120}, {149, 146}, 17);
  const Shape little = Capsule({171, 131}, {171, 154}, 14);
  const Shape thumb = Capsule({84, 172}, {48, 138}, 18);
  const Shape hand =
      SmoothUnion(SmoothUnion(SmoothUnion(finger, palm, 10), Union({middle, ring, little}), 6), thumb, 8);
  const Shape sleeve = RoundedRect(80, 192, 170, 236, 12);
  const Vec2 tip{84, 16};
  const auto pose = [&](const Shape& s) { return Rotate(s, tip, Radians(-12)); };
  const Shape silhouette = pose(Union({hand, sleeve}));
  DrawShadow(image, Grow(silhouette, 6), Shadow{{6, 8}, 8, 0.3f});
  Fill(image, Grow(silhouette, 6), INK);
  Fill(image, pose(hand), VerticalGradient(20, Hex(0xFFF4EA), 230, Hex(0xFFD3B0)));
  // Short creases where the curled fingers meet keep them readable at small sizes.
  const Rgba crease = WithAlpha(Hex(0xC98A6A), 0.9f);
  Fill(image, pose(Capsule({134, 134}, {134, 146}, 2)), crease);
  Fill(image, pose(Capsule({161, 140}, {161, 150}, 2)), crease);
  Fill(image, pose(Capsule({76, 48}, {92, 48}, 7)), WithAlpha(WHITE, 0.8f));  // nail shine
  Fill(image, pose(sleeve), VerticalGradient(192, SwatchOf(Tint::BLUE).light, 236, SwatchOf(Tint::BLUE).base));
}

}  // namespace

void AddHudTextures(std::vector<TextureRecipe>& out) {
  out.push_back(SlicedSprite("UI/progress_bar_bg.png", 256, 64, {32, 32, 0, 0}, DrawBarTrack));
  out.push_back(SlicedSprite("UI/progress_bar_fill.png", 256, 64, {32, 32, 0, 0}, DrawBarFill));
  out.push_back(Sprite("UI/progress_circle_bg.png", 256, 256, DrawRingTrack));
  out.push_back(Sprite("UI/progress_circle_ring.png", 256, 256, [](Image& image) { DrawRingFill(image, Ring()); }));
  out.push_back(
      Sprite("UI/progress_circle_half.png", 256, 256, [](Image& image) { DrawRingFill(image, RightHalf(Ring())); }));
  out.push_back(Sprite("UI/progress_circle_mask.png", 256, 256,
                       [](Image& image) { Fill(image, RightHalf(Circle(RING_CENTRE, 127)), WHITE); }));
  // The straight bar's sliding mask: a square whose right edge is its pivot, so the mask's position
  // is how far the bar shows; at 20 pixels per unit it covers a 3.2-unit bar.
  TextureRecipe barMask = Sprite("UI/progress_bar_mask.png", 64, 64,
                                 [](Image& image) { Fill(image, RoundedRect(-8, -8, 72, 72, 0), WHITE); });
  barMask.pivot = {1, 0.5f};
  barMask.pixelsPerUnit = 20;
  out.push_back(barMask);
  out.push_back(SlicedSprite("UI/counter_pill.png", 256, 96, {48, 48, 44, 44}, DrawCounterPill));
  out.push_back(Sprite("UI/star_full.png", 128, 128, [](Image& image) { DrawStar(image, true); }));
  out.push_back(Sprite("UI/star_empty.png", 128, 128, [](Image& image) { DrawStar(image, false); }));
  TextureRecipe hand = Sprite("UI/hand_pointer.png", 256, 256, DrawHand);
  hand.pivot = {84.0f / 256.0f, 1.0f - 16.0f / 256.0f};
  out.push_back(hand);
}

}  // namespace TexGen
