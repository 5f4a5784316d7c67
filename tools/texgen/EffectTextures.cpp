// Particle pictures and the blob shadow under characters. White where the effect should take the
// particle system's colour; the heart keeps its own pink.
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// The gradient fades to zero alpha at radius 64, the distance from the centre to the sides of the
// 128-pixel picture, so no hard edge shows at the border.
void DrawShadowBlob(Image& image) {
  FillSoft(image, Circle({64, 64}, 40), RadialGradient({64, 64}, 64, WithAlpha(INK, 0.55f), WithAlpha(INK, 0.0f)), 22);
}

// The outer colour is white with zero alpha, so only the opacity falls and a tinted dot does not
// darken towards its rim.
void DrawSoftDot(Image& image) {
  FillSoft(image, Circle({32, 32}, 18), RadialGradient({32, 32}, 32, WHITE, WithAlpha(WHITE, 0.0f)), 12);
}

void DrawSparkle(Image& image) {
  const Vec2 c{32, 32};
  FillSoft(image, Circle(c, 8), Solid(WithAlpha(WHITE, 0.7f)), 8);
  // Tips 30 pixels from the centre alternate with notches at offsets of 4, which gives four thin
  // rays and leaves 2 pixels free at each side.
  const Shape rays = Union({Polygon({{32, 2}, {36, 28}, {62, 32}, {36, 36}, {32, 62}, {28, 36}, {2, 32}, {28, 28}})});
  Fill(image, rays, WHITE);
}

void DrawPuff(Image& image) {
  const Shape puff = SmoothUnion(SmoothUnion(Circle({52, 72}, 30), Circle({80, 60}, 34), 14), Circle({68, 88}, 28), 14);
  FillSoft(image, puff, RadialGradient({64, 64}, 64, WHITE, WithAlpha(Hex(0xDDE3EE), 0.6f)), 10);
}

void DrawHeart(Image& image) {
  const Shape heart = Heart({32, 33}, 54);
  const Swatch s = SwatchOf(Tint::PINK);
  Fill(image, heart, s.dark);
  // Covers all but a 3-pixel rim of the dark heart, so the dark fill has to come first.
  Fill(image, Grow(heart, -3), VerticalGradient(8, s.light, 58, s.base));
  Fill(image, Rotate(Ellipse({20, 20}, {7, 4}), {20, 20}, Radians(-40)), WithAlpha(WHITE, 0.8f));
}

}  // namespace

// Each size must fit the fixed coordinates in its drawing function.
void AddEffectTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("UI/soft_shadow_blob.png", 128, 128, DrawShadowBlob));
  out.push_back(Sprite("FX/particle_soft_dot.png", 64, 64, DrawSoftDot));
  out.push_back(Sprite("FX/particle_sparkle.png", 64, 64, DrawSparkle));
  out.push_back(Sprite("FX/particle_smoke.png", 128, 128, DrawPuff));
  out.push_back(Sprite("FX/particle_heart.png", 64, 64, DrawHeart));
}

}  // namespace TexGen
