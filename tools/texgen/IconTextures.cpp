// Button symbols, 128 x 128: white with a soft dark rim and shadow so they sit on any button colour.
#include <cmath>
#include <functional>
#include <string>

#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr Vec2 MIDDLE{64, 62};

// The corner list must not be empty, and no corner may lie on the average of them all, since the
// pull divides by that distance.
Shape RoundedPolygon(std::vector<Vec2> corners, float rounding) {
  // Pull the corners towards their centre by the rounding, then grow back: same size, soft corners.
  Vec2 centre{0, 0};
  for (Vec2 c : corners) {
    centre = centre + c;
  }
  centre = centre / static_cast<float>(corners.size());
  for (Vec2& c : corners) {
    const Vec2 toward = centre - c;
    // Growing moves the sides outwards, so a corner has to retreat further than the rounding
    // itself: about 1.41 times for a square corner and 2 times for a 60 degree one. The factor 1.6
    // lies between, so sharper tips end a little short. With rounding 8, the tip of the play
    // symbol goes from x = 100 to 87.2 and grows back to 95.2.
    c = c + toward * (rounding * 1.6f / Length(toward));
  }
  return Grow(Polygon(std::move(corners)), rounding);
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c, float rounding) { return RoundedPolygon({a, b, c}, rounding); }

Shape Gear() {
  std::vector<Shape> parts{Circle(MIDDLE, 31)};
  for (int i = 0; i < 8; ++i) {
    // Each tooth is built upright above the middle and then turned into place. Its inner end, 20
    // from the middle, lies within the disc of 31 but outside the hole of 13, so teeth join the
    // disc without showing in the hole.
    const Shape tooth = RoundedRect(MIDDLE.x - 9, MIDDLE.y - 45, MIDDLE.x + 9, MIDDLE.y - 20, 5);
    parts.push_back(Rotate(tooth, MIDDLE, Radians(45.0f * static_cast<float>(i))));
  }
  return Subtract(Union(parts), Circle(MIDDLE, 13));
}

// Angles run clockwise from the top, with y downwards: at 0 the tangent points right and the
// normal up. The tip lies `size` ahead of the point on the circle, and the base a quarter of that
// behind it.
Shape ArrowHeadOnCircle(Vec2 centre, float radius, float atRadians, float size) {
  const Vec2 end = OnCircle(centre, radius, atRadians);
  const Vec2 tangent{std::cos(atRadians), std::sin(atRadians)};  // clockwise direction of travel
  const Vec2 normal{std::sin(atRadians), -std::cos(atRadians)};
  return Triangle(end + tangent * size, end + normal * size - tangent * (size * 0.25f),
                  end - normal * size - tangent * (size * 0.25f), 2.5f);
}

// The arc's end and the arrow head share the radius and the 320 degrees; change them together or
// the head comes off the line. The remaining 110 degrees leave room for the tip.
Shape Retry() {
  const float radius = 29;
  return Union(
      {Arc(MIDDLE, radius, 14, Radians(70), Radians(320)), ArrowHeadOnCircle(MIDDLE, radius, Radians(320), 19)});
}

Shape Skip() {
  // The second triangle is the first moved 32 to the right, which makes the two overlap slightly.
  return Union({Triangle({24, 36}, {62, 62}, {24, 88}, 5), Triangle({56, 36}, {94, 62}, {56, 88}, 5),
                RoundedRect(92, 36, 106, 88, 5)});
}

Shape NextArrow() { return Union({Capsule({28, 62}, {72, 62}, 10), Triangle({60, 28}, {102, 62}, {60, 96}, 6)}); }

// `reach` measures to the ends of the centre lines, and the round ends add `radius` to it: 26 and
// 10 give a cross 72 pixels across.
Shape Cross(Vec2 centre, float reach, float radius) {
  return Union({Capsule(centre - Vec2{reach, reach}, centre + Vec2{reach, reach}, radius),
                Capsule(centre + Vec2{-reach, reach}, centre + Vec2{reach, -reach}, radius)});
}

Shape Speaker() {
  return Union({RoundedRect(22, 48, 46, 76, 5), RoundedPolygon({{40, 48}, {66, 26}, {66, 98}, {40, 76}}, 4)});
}

Shape SoundOn() {
  // Both waves are centred on 90 degrees, which is straight to the right, away from the speaker's
  // cone.
  return Union(
      {Speaker(), Arc({60, 62}, 22, 8, Radians(48), Radians(132)), Arc({60, 62}, 38, 8, Radians(42), Radians(138))});
}

Shape SoundOff() { return Union({Speaker(), Cross({92, 62}, 12, 6)}); }

Shape MusicNote() {
  const Shape leftHead = Rotate(Ellipse({40, 90}, {15, 11}), {40, 90}, Radians(-20));
  // The right note is the left one moved 48 right and 10 up; the slanted beam covers the tops of
  // both stems.
  const Shape rightHead = Rotate(Ellipse({88, 80}, {15, 11}), {88, 80}, Radians(-20));
  const Shape leftStem = RoundedRect(47, 36, 56, 90, 3);
  const Shape rightStem = RoundedRect(95, 26, 104, 80, 3);
  const Shape beam = RoundedPolygon({{47, 32}, {104, 18}, {104, 36}, {47, 50}}, 3);
  return Union({leftHead, rightHead, leftStem, rightStem, beam});
}

Shape MusicOff() {
  const Shape slash = Capsule({26, 24}, {102, 100}, 6);
  // The note is cut by the widened slash before the slash is added, leaving a 7 pixel gap on
  // either side. Cutting after the union would remove the slash too.
  return Union({Subtract(MusicNote(), Grow(slash, 7)), slash});
}

Shape Video() { return Union({RoundedRect(18, 38, 82, 88, 12), Triangle({78, 63}, {108, 42}, {108, 84}, 5)}); }

Shape Play() { return Triangle({38, 28}, {100, 62}, {38, 96}, 8); }

Shape Chat() {
  const Shape bubble = Union({RoundedRect(18, 24, 110, 86, 24), Triangle({34, 74}, {62, 80}, {26, 106}, 3)});
  // The dots are holes because the whole symbol is one shape with a single fill.
  return Subtract(bubble, Union({Circle({42, 55}, 7), Circle({64, 55}, 7), Circle({86, 55}, 7)}));
}

Shape Globe() {
  const float r = 38;
  const Shape lines = Union({Border(Circle(MIDDLE, r - 4), 8), Border(Ellipse(MIDDLE, {15, r - 3}), 7),
                             Capsule({MIDDLE.x - r, MIDDLE.y}, {MIDDLE.x + r, MIDDLE.y}, 3.5f)});
  // The middle line's round ends reach 41.5 from the centre, so the circle of 38 trims them.
  return Intersect(lines, Circle(MIDDLE, r));
}

Shape Download() {
  const Shape arrow = Union({Capsule({64, 20}, {64, 62}, 9), Triangle({40, 52}, {88, 52}, {64, 80}, 5)});
  const Shape tray =
      Union({Capsule({24, 76}, {24, 98}, 7), Capsule({104, 76}, {104, 98}, 7), Capsule({24, 98}, {104, 98}, 7)});
  return Union({arrow, tray});
}

// Both strokes share the point at the bottom and the same radius, which makes the joint round.
Shape Check() { return Union({Capsule({28, 64}, {52, 88}, 11), Capsule({52, 88}, {100, 38}, 11)}); }

Shape Home() {
  const Shape roof = Triangle({18, 60}, {64, 20}, {110, 60}, 6);
  const Shape body = RoundedRect(32, 52, 96, 104, 8);
  // The door runs past the wall's lower edge, 106 against 104, so it stays open at the bottom.
  return Subtract(Union({roof, body}), RoundedRect(54, 74, 74, 106, 5));
}

// Eight dots round a ring, growing towards the head, so that the picture turning reads as a spinner.
Shape Loading() {
  constexpr int DOTS = 8;
  std::vector<Shape> dots;
  for (int i = 0; i < DOTS; ++i) {
    const float angle = Radians(45.f * static_cast<float>(i));
    const Vec2 at{MIDDLE.x + 40 * std::cos(angle), MIDDLE.y + 40 * std::sin(angle)};
    // Radii go from 4 to 11. Neighbouring centres are about 30.6 apart, and the two largest dots
    // together take 21, so they stay separate.
    dots.push_back(Circle(at, 4.f + static_cast<float>(i)));
  }
  return Union(dots);
}

void Register(std::vector<TextureRecipe>& out, const std::string& name, std::function<Shape()> make) {
  // The shape is built when the picture is drawn, not when it is registered, so the recipe keeps
  // its own copy of `make`.
  out.push_back(Sprite("UI/icon_" + name + ".png", 128, 128, [make = std::move(make)](Image& image) {
    GlyphStyle style;
    style.fill = VerticalGradient(20, WHITE, 108, Hex(0xE3ECFA));
    DrawGlyph(image, make(), style);
  }));
}

}  // namespace

void AddIconTextures(std::vector<TextureRecipe>& out) {
  Register(out, "settings", Gear);
  Register(out, "retry", Retry);
  Register(out, "skip", Skip);
  Register(out, "next", NextArrow);
  // Wrapped in a lambda because a registered maker takes no arguments.
  Register(out, "close", [] { return Cross(MIDDLE, 26, 10); });
  Register(out, "sound_on", SoundOn);
  Register(out, "sound_off", SoundOff);
  Register(out, "music_on", MusicNote);
  Register(out, "music_off", MusicOff);
  Register(out, "video", Video);
  Register(out, "play", Play);
  Register(out, "chat", Chat);
  Register(out, "language", Globe);
  Register(out, "update", Download);
  Register(out, "check", Check);
  Register(out, "home", Home);
  Register(out, "loading", Loading);
}

}  // namespace TexGen
