// Face pictures for the characters' face material, one per face expression (normal, happy, sad):
// eyes, brows, mouth and cheeks on a clear ground, laid over the head's skin.
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr Rgba FEATURE = {0.17f, 0.12f, 0.16f, 1.0f};  // warm near-black reads softer than pure black
constexpr Rgba MOUTH = {0.55f, 0.13f, 0.20f, 1.0f};
constexpr Rgba TONGUE = {1.0f, 0.50f, 0.55f, 1.0f};
constexpr Vec2 LEFT_EYE{88, 112};
constexpr Vec2 RIGHT_EYE{168, 112};

void DrawCheeks(Image& image, float strength) {
  const Rgba blush = WithAlpha(Hex(0xFF7F8F), strength);
  FillSoft(image, Ellipse({62, 156}, {22, 13}), Solid(blush), 6);
  FillSoft(image, Ellipse({194, 156}, {22, 13}), Solid(blush), 6);
}

void DrawOpenEye(Image& image, Vec2 at, float height) {
  Fill(image, Ellipse(at, {15, height}), FEATURE);
  Fill(image, Circle(at + Vec2{5, -height * 0.4f}, 5.5f), WHITE);
  Fill(image, Circle(at + Vec2{-5, height * 0.35f}, 2.5f), WithAlpha(WHITE, 0.8f));
}

void DrawNormal(Image& image) {
  DrawCheeks(image, 0.35f);
  DrawOpenEye(image, LEFT_EYE, 21);
  DrawOpenEye(image, RIGHT_EYE, 21);
  Fill(image, Capsule({72, 76}, {100, 72}, 4.5f), FEATURE);
  Fill(image, Capsule({156, 72}, {184, 76}, 4.5f), FEATURE);
  Fill(image, Arc({128, 150}, 30, 9, Radians(118), Radians(242)), FEATURE);
}

void DrawHappy(Image& image) {
  DrawCheeks(image, 0.55f);
  // Eyes squeezed shut into arches.
  Fill(image, Arc(LEFT_EYE + Vec2{0, 10}, 18, 9, Radians(-68), Radians(68)), FEATURE);
  Fill(image, Arc(RIGHT_EYE + Vec2{0, 10}, 18, 9, Radians(-68), Radians(68)), FEATURE);
  Fill(image, Capsule({72, 72}, {100, 66}, 4.5f), FEATURE);
  Fill(image, Capsule({156, 66}, {184, 72}, 4.5f), FEATURE);
  // A wide open laugh: a half disc with teeth along the top and a tongue below.
  const Shape mouth = Intersect(Grow(Ellipse({128, 146}, {40, 42}), 0), HalfPlane({0, 146}, {0, -1}));
  const Shape rounded = Grow(Grow(mouth, -5), 5);
  Fill(image, Grow(rounded, 4), FEATURE);
  Fill(image, rounded, MOUTH);
  Fill(image, Intersect(rounded, Ellipse({128, 200}, {26, 20})), TONGUE);
  Fill(image, Intersect(rounded, RoundedRect(80, 140, 176, 156, 4)), WHITE);
}

void DrawSad(Image& image) {
  DrawCheeks(image, 0.25f);
  DrawOpenEye(image, LEFT_EYE + Vec2{0, 4}, 18);
  DrawOpenEye(image, RIGHT_EYE + Vec2{0, 4}, 18);
  // Brows raised in the middle: worry.
  Fill(image, Capsule({70, 84}, {102, 70}, 4.5f), FEATURE);
  Fill(image, Capsule({154, 70}, {186, 84}, 4.5f), FEATURE);
  Fill(image, Arc({128, 196}, 28, 9, Radians(-58), Radians(58)), FEATURE);
  // A tear under the left eye.
  const Shape tear = SmoothUnion(Circle({70, 150}, 8), Polygon({{70, 128}, {77, 146}, {63, 146}}), 3);
  Fill(image, Grow(tear, 2), WithAlpha(Hex(0x2F7FD0), 0.9f));
  Fill(image, tear, VerticalGradient(128, Hex(0xCFF0FF), 158, Hex(0x6CC4FF)));
}

}  // namespace

void AddCharacterTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("Characters/face_normal.png", 256, 256, DrawNormal));
  out.push_back(Sprite("Characters/face_happy.png", 256, 256, DrawHappy));
  out.push_back(Sprite("Characters/face_sad.png", 256, 256, DrawSad));
}

}  // namespace TexGen
