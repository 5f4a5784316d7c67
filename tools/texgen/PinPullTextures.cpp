// The pin-pulling levels: the pins in three parts and their tintable knot, wood and stone tiles for
// walls and floors, spikes for the dead zones, the sky behind, the treasure, the noise that the
// thief's dissolve effect eats through, and the cast (girls, man, thief, father) with the thief's rock.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// Shared by the eyes, brows and grins, so the painted faces match.
constexpr Rgba FEATURE_INK = {0.17f, 0.12f, 0.16f, 1.0f};
constexpr Rgba MOUTH_RED = {0.55f, 0.13f, 0.20f, 1.0f};

// The rod's cross-section: lit from above, a bright line near the top, darker underneath.
Rgba RodShade(float y, float top, float bottom) {
  // The shade has two legs: light to mid over the upper 30 percent, then mid to dark over the
  // rest. With a top of 9 and a bottom of 23, y = 13.2 gives t = 0.3, where both legs meet at the
  // mid colour. Clamping holds the end colours beyond the rod.
  const float t = std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
  const Rgba light = Hex(0xFFF3B0);
  const Rgba mid = Hex(0xF6C343);
  const Rgba dark = Hex(0xB97A12);
  if (t < 0.3f) {
    return Mix(light, mid, t / 0.3f);
  }
  return Mix(mid, dark, (t - 0.3f) / 0.7f);
}

// The rod is 18 pixels thick and centred on y = 16, the middle of the 32-pixel-high shaft and tip
// pictures. All three pin parts use these two values, so changing them here keeps the parts lined
// up only while that centre stays put.
constexpr float ROD_TOP = 7;
constexpr float ROD_BOTTOM = 25;
// Painted first at full size; the shading then goes on a shape shrunk by 2, which leaves this
// colour showing as the rim.
constexpr Rgba ROD_RIM = {0.50f, 0.30f, 0.05f, 1.0f};

// The gradient is inset by the same 2 pixels as the shrunken face, so its full range from light to
// dark falls on visible pixels.
Paint RodPaint() {
  return [](Vec2 p) { return RodShade(p.y, ROD_TOP + 2, ROD_BOTTOM - 2); };
}

void DrawPinMiddle(Image& image) {
  // The rod runs past both sides of the 64-pixel width, and still does after shrinking by 2. No
  // rim is drawn at the left or right edge, so repeated copies join into one unbroken shaft.
  const Shape rod = RoundedRect(-4, ROD_TOP, 68, ROD_BOTTOM, 0);
  Fill(image, rod, ROD_RIM);
  Fill(image, Grow(rod, -2), RodPaint());
}

void DrawPinEnd(Image& image) {
  // A radius of 9 is half the rod's thickness, which makes the right end a half circle. The same
  // rounding would also nibble the left end between x = -4 and 5, so the square piece fills that
  // in and lets the tip meet the shaft flush.
  const Shape tip = Union({RoundedRect(-4, ROD_TOP, 14, ROD_BOTTOM, 0), RoundedRect(-4, ROD_TOP, 28, ROD_BOTTOM, 9)});
  Fill(image, tip, ROD_RIM);
  Fill(image, Grow(tip, -2), RodPaint());
}

void DrawPinStart(Image& image) {
  // A collar where the rod leaves the knot.
  const Shape rod = RoundedRect(20, ROD_TOP + 8, 52, ROD_BOTTOM + 8, 0);
  // This picture is 48 high, so the rod sits 8 lower, from 15 to 33, and is again centred on the
  // middle at 24.
  Fill(image, rod, ROD_RIM);
  // Taking 8 off y feeds the shared shading the same numbers as in the other two parts, so the
  // bands of colour continue across the joint.
  Fill(image, Grow(rod, -2), [](Vec2 p) { return RodShade(p.y - 8, ROD_TOP + 2, ROD_BOTTOM - 2); });
  const Shape collar = RoundedRect(8, 6, 26, 42, 6);
  // Drawn after the rod, because the collar spans x = 8 to 26 and has to hide the rod's rimmed
  // left end at 20.
  Fill(image, collar, ROD_RIM);
  Fill(image, Grow(collar, -2), VerticalGradient(8, Hex(0xFFF3B0), 40, Hex(0xB97A12)));
}

// Pale and neutral, because each pin tints its knot by state (free, locked, pulled).
void DrawKnot(Image& image) {
  const Vec2 c{64, 62};
  const Shape ring = Border(Circle(c, 38), 26);
  // The shadow goes down first, then the dark ring, then the pale face shrunk by 3 so that the
  // dark ring remains as an outline.
  DrawShadow(image, ring, Shadow{{0, 5}, 6, 0.3f});
  Fill(image, ring, Hex(0x6B7280));
  Fill(image, Grow(ring, -3), VerticalGradient(c.y - 50, WHITE, c.y + 50, Hex(0xB8BFCC)));
  // The two half-planes face opposite ways through the centre, so the white glint stays on the
  // upper half of the ring and the grey shade on the lower half. Both are translucent and let the
  // face's gradient through.
  Fill(image, Intersect(Border(Circle(c, 44), 7), HalfPlane(c, {0, 1})), WithAlpha(WHITE, 0.65f));
  Fill(image, Intersect(Border(Circle(c, 32), 5), HalfPlane(c, {0, -1})), WithAlpha(Hex(0x6B7280), 0.35f));
}

void DrawWood(Image& image) {
  const Noise noise(0x3D00Du);
  constexpr int PLANKS = 4;
  const float size = static_cast<float>(image.Width());
  // A 256-pixel tile gives four planks of 64 pixels, a whole number, so the plank pattern also
  // closes from bottom to top.
  const float plankHeight = size / PLANKS;
  FillImage(image, [&](Vec2 p) {
    const int plank = std::min(PLANKS - 1, static_cast<int>(p.y / plankHeight));
    // Each plank has its own grain and a butt joint at its own place.
    const float grain = noise.Fractal(p.x / size * 4.0f, p.y / size * 40.0f + static_cast<float>(plank) * 7.0f, 4, 4);
    // Noise cells are 64 pixels wide but only 6.4 high on a 256-pixel tile, which stretches the
    // grain along the plank. The sine folds that noise into bands, about four and a half cycles if
    // the grain swept from 0 to 1.
    const float rings = 0.5f + 0.5f * std::sin(grain * 28.0f);
    // One hash for the whole plank gives it a brightness between 0.88 and 1. The second argument,
    // 9, keeps this value independent of the joint position, which uses 3.
    const float tone = 0.88f + 0.12f * noise.Hash(plank, 9);
    Rgba wood = Mix(Hex(0xB06A32), Hex(0xD99A5B), rings * 0.55f + 0.2f);
    wood = Mix(Rgba{0, 0, 0, 1}, wood, tone);
    const float inPlank = p.y - static_cast<float>(plank) * plankHeight;
    // The seam between planks is drawn inside each plank: two dark rows for the groove, two light
    // rows for the lit edge, and four darker rows at the bottom. On a 64-pixel plank the last band
    // begins at 60.
    if (inPlank < 2.0f) {
      wood = Mix(wood, Hex(0x5A3216), 0.85f);
    } else if (inPlank < 4.0f) {
      wood = Lighter(wood, 0.25f);
    } else if (inPlank > plankHeight - 4.0f) {
      wood = Darker(wood, 0.15f);
    }
    const float joint = noise.Hash(plank, 3) * size;
    // Measures the distance to the joint the short way round the tile. Adding size keeps fmod's
    // input positive: with the joint at 250 and x at 2.5, the result is 8.5 rather than 247.5.
    // Without this the joint would be cut off at the picture's edge.
    float dx = std::fmod(p.x - joint + size, size);
    dx = std::min(dx, size - dx);
    if (dx < 1.5f) {
      wood = Mix(wood, Hex(0x5A3216), 0.85f);
    }
    return wood;
  });
  // Nail heads beside each joint.
  for (int plank = 0; plank < PLANKS; ++plank) {
    // Must repeat the hash arguments used for the joint in the paint above, or the nails would
    // drift away from it.
    const float joint = noise.Hash(plank, 3) * size;
    const float y = (static_cast<float>(plank) + 0.5f) * plankHeight;
    for (const float side : {-9.0f, 9.0f}) {
      const Shape nail = Circle({joint + side, y}, 3.5f);
      // The wrapped fill matters when a joint lies near the border: with the joint at 3, the left
      // nail falls at x = -6 and comes back in at 250.
      FillWrapped(image, nail, Solid(Hex(0x6E4322)));
      // The small light dot is moved up and left by 0.8, which makes the nail head look raised.
      FillWrapped(image, Translate(Circle({joint + side, y}, 1.6f), {-0.8f, -0.8f}), Solid(Hex(0xE8C49A)));
    }
  }
}

void DrawStone(Image& image) {
  const Noise noise(0x570E5u);
  const float size = static_cast<float>(image.Width());
  constexpr float BRICK_W = 128;
  constexpr float BRICK_H = 64;
  constexpr float MORTAR = 3;
  FillImage(image, [&](Vec2 p) {
    // On a 256-pixel tile there are four rows of two bricks, and the even row count lets the
    // half-brick stagger carry on across the top and bottom edges.
    const int row = static_cast<int>(p.y / BRICK_H);
    const float shifted = p.x + (row % 2 == 1 ? BRICK_W * 0.5f : 0.0f);
    // The modulo gives both halves of a brick cut by the tile's side the same index. In an odd
    // row, x = 200 shifts to 264 and column 2, which becomes 0, the same as x = 10, so the two
    // halves get one tone.
    const int column = static_cast<int>(std::floor(shifted / BRICK_W)) % static_cast<int>(size / BRICK_W);
    const Vec2 local{std::fmod(shifted, BRICK_W) - BRICK_W * 0.5f,
                     p.y - static_cast<float>(row) * BRICK_H - BRICK_H * 0.5f};
    // Half the size of the brick's inner box, after taking off the mortar and the corner radius of
    // 10: 51 by 19.
    const Vec2 half{BRICK_W * 0.5f - MORTAR - 10, BRICK_H * 0.5f - MORTAR - 10};
    const Vec2 q{std::abs(local.x) - half.x, std::abs(local.y) - half.y};
    // The signed distance to a rounded box, negative inside the brick. The first term measures
    // from outside the inner box, the second from within it, and subtracting 10 moves the edge out
    // to round the corners. The brick ends 3 pixels short of its cell on every side, so neighbours
    // have 6 pixels of mortar between them.
    const float d = Length(Vec2{std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - 10;
    const float speckle = noise.Fractal(p.x / size * 16, p.y / size * 16, 16, 4);
    const float tone = 0.9f + 0.16f * noise.Hash(column, row);
    Rgba stone = Mix(Hex(0x939CAF), Hex(0xB4BCCB), speckle);
    // The tone is hashed per brick between 0.9 and just under 1.06, then capped so the brightest
    // bricks do not stand out.
    stone = Mix(Rgba{0, 0, 0, 1}, stone, std::min(tone, 1.05f));
    // A bevel: lit along the top edge, shaded along the bottom.
    if (d > -6.0f) {
      // Applies to the outermost 6 pixels inside the edge. The sign of local.y splits the brick at
      // its middle, so the sides are light in their upper half and dark in their lower half.
      stone = local.y < 0 ? Lighter(stone, 0.22f) : Darker(stone, 0.18f);
    }
    const Rgba mortar = Mix(Hex(0x596175), Hex(0x6B7489), speckle);
    // Blends stone into mortar over one pixel, the reverse of the coverage used by Fill: at d =
    // -0.5 it is all stone, at 0 half, at 0.5 all mortar.
    return Mix(stone, mortar, std::clamp(0.5f + d, 0.0f, 1.0f));
  });
}

void DrawSpikes(Image& image) {
  for (int i = 0; i < 4; ++i) {
    // Spikes stand 32 pixels apart, so four of them fill the 128-pixel width exactly and the strip
    // can repeat.
    const float x = static_cast<float>(i) * 32;
    const Shape spike = Polygon({{x + 2, 58}, {x + 16, 6}, {x + 30, 58}});
    // The spike is 28 wide at its foot, and the outline adds 1.5 on each side. That leaves one
    // pixel between neighbours, also across the seam, from 127.5 to 128.5.
    Fill(image, Grow(spike, 1.5f), Hex(0x4A5266));
    // Each spike is two triangles sharing the line at x + 16, the left one lighter than the right,
    // which gives it a ridge.
    Fill(image, Polygon({{x + 4, 57}, {x + 16, 10}, {x + 16, 57}}), VerticalGradient(8, WHITE, 58, Hex(0xB8C0CE)));
    Fill(image, Polygon({{x + 16, 10}, {x + 28, 57}, {x + 16, 57}}),
         VerticalGradient(8, Hex(0xC9D0DB), 58, Hex(0x7F889B)));
  }
  // Drawn last to cover the spikes' feet, and wider than the picture so that no end shows when the
  // strip is tiled.
  Fill(image, RoundedRect(-2, 54, 130, 64, 0), VerticalGradient(54, Hex(0x6B7489), 64, Hex(0x3E4557)));
}

// A soft cloud: overlapping puffs on a flat base, white with a blue-grey belly.
Shape Cloud(Vec2 at, float size) {
  // Everything scales with size, including the blending widths, so clouds of different sizes keep
  // one outline. At size 100 the puffs have radii of 38, 52 and 36, and the base reaches from 80
  // left to 85 right of the anchor and 32 below it.
  const Shape puffs = SmoothUnion(SmoothUnion(Circle(at + Vec2{-size * 0.45f, 0}, size * 0.38f),
                                              Circle(at + Vec2{0, -size * 0.22f}, size * 0.52f), size * 0.12f),
                                  Circle(at + Vec2{size * 0.5f, size * 0.02f}, size * 0.36f), size * 0.12f);
  return SmoothUnion(
      puffs,
      RoundedRect(at.x - size * 0.8f, at.y - size * 0.05f, at.x + size * 0.85f, at.y + size * 0.32f, size * 0.16f),
      size * 0.1f);
}

void DrawSky(Image& image) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  FillImage(image, VerticalGradient(0, Hex(0x6EC3F5), h, Hex(0xE4F6FF)));
  // The fade of 70 is wider than the radius of 40, so there is no solid disc: even the centre is
  // covered to only about 0.88, and the glow thins out from there.
  FillSoft(image, Circle({w * 0.82f, h * 0.1f}, 40), Solid(WithAlpha(Hex(0xFFF8D6), 0.8f)), 70);
  const struct {
    Vec2 at;
    float size;
  } clouds[] = {{{110, 150}, 120}, {{410, 300}, 95}, {{150, 520}, 80}, {{400, 700}, 110}, {{90, 880}, 90}};
  // The cloud positions are fixed pixels meant for a picture of 512 by 1024, whereas the sky
  // gradient and the glow follow the actual size.
  for (const auto& cloud : clouds) {
    const Shape shape = Cloud(cloud.at, cloud.size);
    // A blurred blue copy 10 pixels lower goes under the cloud first, so only its lower fringe
    // stays visible as a shadow.
    FillSoft(image, Translate(shape, {0, 10}), Solid(WithAlpha(Hex(0x5E9BD0), 0.18f)), 10);
    Fill(image, shape,
         VerticalGradient(cloud.at.y - cloud.size * 0.6f, WHITE, cloud.at.y + cloud.size * 0.32f, Hex(0xD7EAFA)));
  }
}

void DrawGem(Image& image) {
  const Swatch s = SwatchOf(Tint::TEAL);
  // The facets below are built from these named corners. Because neighbours share them, moving one
  // corner moves every facet that touches it and no gap opens between them.
  const Vec2 tableL{42, 30}, tableR{86, 30}, girdleL{14, 52}, girdleR{114, 52}, culet{64, 114};
  const Vec2 crownL{52, 52}, crownR{76, 52};
  const Shape outline = Polygon({tableL, tableR, girdleR, culet, girdleL});
  // The shadow is cast from the grown outline, the same shape as the dark rim painted next, so the
  // two fit together.
  DrawShadow(image, Grow(outline, 4), Shadow{{0, 5}, 6, 0.3f});
  Fill(image, Grow(outline, 4), s.dark);
  const struct {
    std::vector<Vec2> facet;
    Rgba colour;
  } facets[] = {
      {{tableL, tableR, crownR, crownL}, s.light},
      {{tableL, crownL, girdleL}, Lighter(s.base, 0.35f)},
      {{tableR, girdleR, crownR}, s.base},
      {{girdleL, crownL, culet}, s.base},
      {{crownL, crownR, culet}, Lighter(s.base, 0.2f)},
      {{crownR, girdleR, culet}, Darker(s.base, 0.2f)},
  };
  // Each facet is filled and then edged with a faint dark line. The facets together cover the
  // outline, and their differing brightness alone gives the stone its cut look.
  for (const auto& f : facets) {
    Fill(image, Polygon(f.facet), f.colour);
    Fill(image, Border(Polygon(f.facet), 1.5f), WithAlpha(s.dark, 0.35f));
  }
  Fill(image, Star({44, 40}, 10, 3, 4, 0.5f), WithAlpha(WHITE, 0.95f));
}

void DrawChest(Image& image) {
  const Rgba rim = Hex(0x4A2A12);
  const Swatch gold = SwatchOf(Tint::YELLOW);
  // The lid is a box with the upper half of an ellipse on it. The half-plane cuts the ellipse at
  // its centre, y = 96, so the dome rises 50 pixels to y = 46, where the lid's gradient also
  // starts.
  const Shape lid =
      Union({RoundedRect(36, 76, 220, 134, 10), Intersect(Ellipse({128, 96}, {92, 50}), HalfPlane({0, 96}, {0, 1}))});
  const Shape body = RoundedRect(36, 126, 220, 226, 12);
  // Lid and body overlap between 126 and 134, so their union is one silhouette. It serves both the
  // outline and the trimming of the metal bands.
  const Shape chest = Union({lid, body});
  FillSoft(image, Ellipse({128, 232}, {104, 16}), Solid(WithAlpha(INK, 0.3f)), 8);
  Fill(image, Grow(chest, 5), rim);
  Fill(image, body, VerticalGradient(126, Hex(0xC77A3A), 226, Hex(0x8E4F22)));
  Fill(image, lid, VerticalGradient(46, Hex(0xE39A52), 134, Hex(0xB0652C)));
  // Glittering coins where the lid stands open a crack.
  Fill(image, RoundedRect(40, 124, 216, 134, 3), Hex(0xFFD84A));
  // Covers the lower part of the coin strip, which runs from 124 to 134, so gold shows only from
  // 124 to 130, above a dark gap.
  Fill(image, RoundedRect(36, 130, 220, 138, 0), rim);
  for (const float x : {62.0f, 194.0f}) {
    const Shape band = RoundedRect(x - 10, 48, x + 10, 226, 4);
    // Bands are plain rectangles starting at y = 48, above the curved lid where they stand.
    // Intersecting with the chest makes them follow the dome, and the rim is trimmed to the grown
    // chest so it merges with the outline.
    Fill(image, Intersect(Grow(band, 3), Grow(chest, 5)), rim);
    Fill(image, Intersect(band, chest), VerticalGradient(48, gold.light, 226, gold.base));
  }
  // The lock comes after the strip and the bands because it lies across the opening and has to
  // cover it in the middle.
  const Shape lock = RoundedRect(108, 116, 148, 164, 10);
  Fill(image, Grow(lock, 3), rim);
  Fill(image, lock, VerticalGradient(116, gold.light, 164, gold.base));
  // A keyhole: a round top and a slot that widens from 8 pixels to 12 towards the bottom.
  Fill(image, Union({Circle({128, 134}, 6), Polygon({{124, 136}, {132, 136}, {134, 152}, {122, 152}})}), rim);
  Fill(image, Star({92, 58}, 12, 4, 4, 0.5f), WithAlpha(WHITE, 0.9f));
  Fill(image, Star({170, 150}, 8, 3, 4, 0.5f), WithAlpha(WHITE, 0.8f));
}

void DrawDissolveNoise(Image& image) {
  const Noise noise(0xD155u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float v = noise.Fractal(p.x / size * 8, p.y / size * 8, 8, 5);
    // Averaged octaves crowd around the middle, so the contrast is stretched about 0.5. A value of
    // 0.3 becomes 0.06 and 0.7 becomes 0.94; below roughly 0.27 and above 0.73 the result is held
    // at black and white.
    const float g = std::clamp((v - 0.5f) * 2.2f + 0.5f, 0.0f, 1.0f);
    return Rgba{g, g, g, 1};
  });
}

// --- the cast: bodies drawn without legs (the legs swing on their own), girls without a face
// (their face is a material that changes with their mood), the others with theirs painted on ---

constexpr Rgba OUTLINE = {0.22f, 0.13f, 0.16f, 1.0f};
constexpr Rgba SKIN = {1.0f, 0.84f, 0.72f, 1.0f};
constexpr Rgba SKIN_SHADE = {0.94f, 0.69f, 0.58f, 1.0f};

// A part with the cast's dark outline around it.
void Part(Image& image, const Shape& shape, const Paint& paint, float outline = 4) {
  // The outline is a larger copy painted underneath, so a part drawn later covers the outlines of
  // those before it. The order of calls is therefore the layering of a figure, from back to front.
  Fill(image, Grow(shape, outline), OUTLINE);
  Fill(image, shape, paint);
}

void Part(Image& image, const Shape& shape, Rgba colour, float outline = 4) {
  Part(image, shape, Solid(colour), outline);
}

Paint Shaded(const Shape& shape, Rgba top, Rgba bottom) {
  // Only the box's top and bottom are used, so a paint can be made from one shape and laid on
  // another, as the shoes do.
  const Bounds box = shape.Box();
  return VerticalGradient(box.minY, top, box.maxY, bottom);
}

void DrawHead(Image& image, Vec2 centre, float radius) {
  // Ears go first so that the head hides their inner halves. For a radius of 44 they sit 41.8 to
  // each side with a radius of 8.8.
  Part(image, Circle(centre + Vec2{-radius * 0.95f, radius * 0.1f}, radius * 0.2f), SKIN_SHADE);
  Part(image, Circle(centre + Vec2{radius * 0.95f, radius * 0.1f}, radius * 0.2f), SKIN_SHADE);
  const Shape head = Circle(centre, radius);
  Part(image, head,
       RadialGradient(centre + Vec2{-radius * 0.3f, -radius * 0.35f}, radius * 1.4f, Lighter(SKIN, 0.3f), SKIN_SHADE));
}

// The glint is offset to the same side in both eyes, not mirrored, so the light seems to come from
// one direction.
void DrawEyes(Image& image, Vec2 centre, float spacing, float size) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 eye = centre + Vec2{side * spacing, 0};
    Fill(image, Ellipse(eye, {size * 0.75f, size}), FEATURE_INK);
    Fill(image, Circle(eye + Vec2{size * 0.25f, -size * 0.4f}, size * 0.3f), WHITE);
  }
}

// Holds what differs between the girls; body, pose and proportions are shared. The ponytail flag
// also decides on which side the bow sits.
struct GirlLook {
  Rgba hair;
  Rgba dress;
  Rgba ribbon;
  bool ponytail;
};

void DrawGirl(Image& image, const GirlLook& look) {
  const Vec2 head{80, 64};
  const Shape backHair = look.ponytail ? Union({Circle({80, 58}, 50), Capsule({126, 54}, {140, 128}, 17)})
                                       : Union({Circle({80, 60}, 51), RoundedRect(30, 60, 130, 150, 28)});
  // The hair behind the head is the lowest layer, and the arms, dress, neck and head follow on top
  // of it.
  Part(image, backHair, Shaded(backHair, Lighter(look.hair, 0.2f), Darker(look.hair, 0.25f)));
  // Arms behind the dress.
  for (const float side : {-1.0f, 1.0f}) {
    Part(image, Capsule({80 + side * 30, 124}, {80 + side * 46, 178}, 9), SKIN);
  }
  // Growing the trapezoid by 5 rounds its corners and widens the hem from 112 to 122 pixels.
  const Shape dress = Grow(Polygon({{56, 116}, {104, 116}, {136, 226}, {24, 226}}), 5);
  Part(image, dress, Shaded(dress, Lighter(look.dress, 0.25f), Darker(look.dress, 0.2f)));
  // The pale stripe is a bar across the picture, cut to the dress so that it ends at the slanted
  // sides.
  Fill(image, Intersect(dress, RoundedRect(0, 206, 160, 214, 0)), WithAlpha(WHITE, 0.55f));
  Part(image, Polygon({{62, 114}, {98, 114}, {80, 134}}), WHITE, 3);
  // The neck has no outline of its own. It overlaps the collar by two pixels below and disappears
  // under the head above, since the head reaches down to y = 108.
  Fill(image, RoundedRect(72, 98, 88, 116, 4), SKIN_SHADE);
  DrawHead(image, head, 44);
  // A fringe across the forehead, parted to one side.
  const Shape fringe = Intersect(Circle(head + Vec2{0, -4}, 48),
                                 Union({Polygon({{20, 0}, {140, 0}, {140, 50}, {100, 44}, {70, 56}, {20, 60}})}));
  // Drawn after the head to lie on the forehead. The polygon's uneven lower edge shapes the
  // parting, while the circle, slightly larger than the head and 4 pixels higher, gives the hair
  // its thickness.
  Part(image, fringe, Shaded(fringe, Lighter(look.hair, 0.3f), look.hair), 3);
  // The ribbon.
  const Vec2 bow{look.ponytail ? 118.0f : 46.0f, 24};
  Part(image, Polygon({bow, bow + Vec2{-20, -12}, bow + Vec2{-20, 12}}), look.ribbon, 3);
  Part(image, Polygon({bow, bow + Vec2{20, -12}, bow + Vec2{20, 12}}), look.ribbon, 3);
  // The knot comes last to cover the point where the two triangles meet.
  Part(image, Circle(bow, 6), Lighter(look.ribbon, 0.3f), 3);
}

// The values go by position: hair, dress, ribbon, then whether there is a ponytail.
void DrawGirlRose(Image& image) { DrawGirl(image, {Hex(0xFFD257), Hex(0xFF6FA8), Hex(0xE8315F), false}); }
void DrawGirlLilac(Image& image) { DrawGirl(image, {Hex(0x7A4A2B), Hex(0xA77BF2), Hex(0x3FB8F0), true}); }

void DrawLeg(Image& image, Rgba leg, Rgba shoe, float width) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  // For a thickness of 16 in a picture 84 high, the capsule's ends lie at y = 10 and 62, so the
  // leg reaches down to 70. The shoe starts at 60 and is painted afterwards, hiding the rounded
  // end.
  Part(image, Capsule({w * 0.5f, width * 0.5f + 2}, {w * 0.5f, h - 22}, width * 0.5f), leg, 3);
  // The shoe sits 3 pixels right of the middle, so the toes point right.
  Part(image, Ellipse({w * 0.5f + 3, h - 14}, {w * 0.5f - 4, 10}),
       Shaded(RoundedRect(0, h - 24, w, h, 0), Lighter(shoe, 0.3f), shoe), 3);
}

// The last argument is the leg's thickness and has to suit the width registered for each picture:
// 16 in 28, 22 in 32 and 28 in 40.
void DrawGirlLeg(Image& image) { DrawLeg(image, SKIN, Hex(0xE8315F), 16); }
void DrawManLeg(Image& image) { DrawLeg(image, Hex(0x3E63B8), Hex(0x6B3E1F), 22); }
void DrawThiefLeg(Image& image) { DrawLeg(image, Hex(0x3A3F4F), Hex(0x1E2029), 22); }
void DrawFatherLeg(Image& image) { DrawLeg(image, Hex(0x6B4A2E), Hex(0x2E2018), 28); }

void DrawMan(Image& image) {
  const Vec2 head{88, 62};
  for (const float side : {-1.0f, 1.0f}) {
    Part(image, Capsule({88 + side * 36, 128}, {88 + side * 50, 186}, 11), SKIN);
    // The sleeve is thicker than the arm, 13 against 11, and ends at a shorter reach, so the
    // forearm sticks out below it.
    Part(image, Capsule({88 + side * 36, 124}, {88 + side * 44, 150}, 13), Hex(0x34B88A));
  }
  const Shape shirt = Grow(RoundedRect(46, 112, 130, 216, 16), 2);
  Part(image, shirt, Shaded(shirt, Hex(0x5FE0AE), Hex(0x1F9470)));
  Fill(image, Star({88, 160}, 18, 8, 5, 2), WithAlpha(WHITE, 0.9f));
  const Shape jeans = RoundedRect(48, 208, 128, 252, 8);
  Part(image, jeans, Shaded(jeans, Hex(0x5A83D6), Hex(0x2F4F99)));
  // The belt covers the line at y = 208 where the jeans begin on top of the shirt.
  Fill(image, RoundedRect(48, 206, 128, 214, 2), Hex(0x6B3E1F));
  DrawHead(image, head, 46);
  const Shape hair =
      Intersect(Circle(head + Vec2{0, -6}, 50),
                Polygon({{30, 0}, {150, 0}, {150, 48}, {120, 30}, {104, 44}, {84, 30}, {62, 46}, {30, 52}}));
  // The circle gives the hair its volume above the head, and the polygon's zigzag lower edge cuts
  // it into tufts over the forehead.
  Part(image, hair, Shaded(hair, Hex(0x8A5A34), Hex(0x4E2E17)), 3);
  DrawEyes(image, head + Vec2{0, 8}, 17, 9);
  Fill(image, Capsule(head + Vec2{-26, -10}, head + Vec2{-10, -12}, 3.5f), FEATURE_INK);
  Fill(image, Capsule(head + Vec2{10, -12}, head + Vec2{26, -10}, 3.5f), FEATURE_INK);
  // The sweep from 115 to 245 degrees is centred on 180, so the mouth is even on both sides.
  Fill(image, Arc(head + Vec2{0, 18}, 16, 6, Radians(115), Radians(245)), FEATURE_INK);
  FillSoft(image, Circle(head + Vec2{-28, 22}, 8), Solid(WithAlpha(Hex(0xFF7F8F), 0.45f)), 4);
  FillSoft(image, Circle(head + Vec2{28, 22}, 8), Solid(WithAlpha(Hex(0xFF7F8F), 0.45f)), 4);
}

void DrawThief(Image& image) {
  const Vec2 head{84, 66};
  // The loot sack over his back.
  const Shape sack = Union({Circle({134, 118}, 38), Capsule({118, 84}, {128, 76}, 9)});
  // Painted before the body, so the torso, arm and head cover the sack's near side.
  Part(image, sack, Shaded(sack, Hex(0xE9D3A4), Hex(0xB89560)));
  Fill(image, Circle({136, 124}, 14), WithAlpha(Hex(0x8A6A38), 0.8f));
  Fill(image, RoundedRect(132, 114, 140, 134, 2), Hex(0xF4E7C6));
  for (const float side : {-1.0f, 1.0f}) {
    Part(image, Capsule({84 + side * 34, 128}, {84 + side * 46, 184}, 10), SKIN);
  }
  const Shape shirt = Grow(RoundedRect(46, 114, 122, 220, 14), 2);
  Fill(image, Grow(shirt, 4), OUTLINE);
  Fill(image, shirt, [](Vec2 p) {
    // Bands are 14 pixels high, starting at 114 with a dark one. The cast truncates towards zero,
    // so the 2 pixels of shirt above 114 also count as band 0 and stay dark.
    const bool dark = static_cast<int>((p.y - 114) / 14) % 2 == 0;
    return dark ? Hex(0x2A2D3A) : Hex(0xF2F2F2);
  });
  const Shape trousers = RoundedRect(48, 212, 120, 252, 8);
  Part(image, trousers, Hex(0x3A3F4F));
  DrawHead(image, head, 44);
  // Stubble, a sly grin and the mask.
  Fill(image, Intersect(Circle(head, 44), HalfPlane(head + Vec2{0, 16}, {0, -1})), WithAlpha(Hex(0x5B4B52), 0.25f));
  // This sweep is centred on 160 degrees rather than 180, which pulls the grin to one side.
  Fill(image, Arc(head + Vec2{4, 16}, 16, 6, Radians(100), Radians(220)), FEATURE_INK);
  const Shape mask = RoundedRect(head.x - 44, head.y - 14, head.x + 44, head.y + 10, 10);
  // The circle is 2 pixels larger than the head, so the mask follows the head's curve and still
  // sits on top of it.
  Part(image, Intersect(mask, Circle(head, 46)), Hex(0x1E2029), 2);
  for (const float side : {-1.0f, 1.0f}) {
    Fill(image, Ellipse(head + Vec2{side * 17, -2}, {10, 7}), WHITE);
    // Both pupils move 3 pixels the same way, which gives a sideways glance.
    Fill(image, Circle(head + Vec2{side * 17 + 3, -2}, 4.5f), FEATURE_INK);
  }
  const Shape beanie = Union({Intersect(Circle(head + Vec2{0, -2}, 48), HalfPlane(head + Vec2{0, -20}, {0, 1})),
                              RoundedRect(head.x - 50, head.y - 30, head.x + 50, head.y - 16, 6)});
  // The crown is the part of a disc above the brim's middle, and the brim is 100 pixels wide,
  // broader than the head. It is drawn after the mask and before the bobble on top.
  Part(image, beanie, Shaded(beanie, Hex(0x4A4F63), Hex(0x23252F)));
  Part(image, Circle(head + Vec2{0, -52}, 9), Hex(0x4A4F63), 3);
}

void DrawFather(Image& image) {
  const Vec2 head{110, 66};
  for (const float side : {-1.0f, 1.0f}) {
    Part(image, Capsule({110 + side * 52, 136}, {110 + side * 74, 200}, 15), Hex(0xFFB79A));
  }
  const Shape body = Grow(Ellipse({110, 184}, {70, 78}), 0);
  Fill(image, Grow(body, 4), OUTLINE);
  // A red plaid shirt.
  Fill(image, body, [](Vec2 p) {
    // Columns and rows are 18 pixels wide and every other one is darkened. Where two dark ones
    // cross, at (10, 10) for example, the colour is darkened twice, which makes the plaid's third
    // shade.
    const bool stripeX = static_cast<int>(p.x / 18) % 2 == 0;
    const bool stripeY = static_cast<int>(p.y / 18) % 2 == 0;
    Rgba c = Hex(0xD8373F);
    if (stripeX) c = Darker(c, 0.2f);
    if (stripeY) c = Darker(c, 0.2f);
    return c;
  });
  for (const float side : {-1.0f, 1.0f}) {
    // The braces run down to 262, and the trousers, painted next from 232, hide their lower ends.
    Part(image, RoundedRect(110 + side * 34 - 7, 116, 110 + side * 34 + 7, 262, 3), Hex(0x3B5BA8), 3);
  }
  const Shape trousers = RoundedRect(56, 232, 164, 284, 12);
  Part(image, trousers, Hex(0x6B4A2E));
  // Red with anger.
  const Shape face = Circle(head, 50);
  Part(image, face, RadialGradient(head + Vec2{-14, -18}, 70, Hex(0xFFB79A), Hex(0xF0705E)));
  // A paler cap over the top of the head, cut off 34 pixels above its centre.
  Fill(image, Intersect(Circle(head + Vec2{0, -8}, 54), HalfPlane(head + Vec2{0, -34}, {0, 1})),
       WithAlpha(Hex(0xFFD7C4), 0.6f));
  for (const float side : {-1.0f, 1.0f}) {
    Part(image, Ellipse(head + Vec2{side * 50, -4}, {12, 20}), Hex(0xB8BCC8), 3);
    Fill(image, Circle(head + Vec2{side * 18, 0}, 7), FEATURE_INK);
    // The inner end of each brow is 8 pixels lower than the outer one, which makes the frown.
    Fill(image, Capsule(head + Vec2{side * 30, -20}, head + Vec2{side * 8, -12}, 5), FEATURE_INK);
  }
  // Moustache over a shouting mouth.
  Part(image, Ellipse(head + Vec2{0, 34}, {14, 10}), MOUTH_RED, 3);
  const Shape moustache = Union({Ellipse(head + Vec2{-14, 20}, {18, 9}), Ellipse(head + Vec2{14, 20}, {18, 9})});
  // The moustache goes over the mouth and hides its upper edge, as the mouth begins at 24 and the
  // moustache reaches 29 below the head's centre.
  Part(image, moustache, Hex(0x6D6F7C), 3);
  // Steam from his ears.
  FillSoft(image, Circle(head + Vec2{-62, -40}, 9), Solid(WithAlpha(WHITE, 0.85f)), 4);
  FillSoft(image, Circle(head + Vec2{62, -40}, 9), Solid(WithAlpha(WHITE, 0.85f)), 4);
}

void DrawRock(Image& image) {
  const Shape rock = Polygon({{10, 18}, {22, 6}, {38, 8}, {44, 24}, {36, 40}, {16, 42}, {6, 30}});
  const Shape round = Grow(Grow(rock, -4), 4);
  // The gradient's centre lies up and to the left, close to the glint added below, so both suggest
  // the same light.
  Part(image, round, RadialGradient({20, 16}, 34, Hex(0xC7CCD6), Hex(0x6F7686)), 3);
  Fill(image, Circle({18, 16}, 4), WithAlpha(WHITE, 0.7f));
}
}  // namespace

// Most drawings here use fixed pixel coordinates, so a size given below belongs to its drawing
// function; changing one without the other crops the figure or leaves empty space. Recipes are
// copied into the list, so wrap and pivot have to be set before push_back.
void AddPinPullTextures(std::vector<TextureRecipe>& out) {
  TextureRecipe middle = Sprite("PinPull/pin_middle.png", 64, 32, DrawPinMiddle);
  middle.wrap = WrapMode::REPEAT;  // the shaft repeats along the pin's length
  out.push_back(middle);
  TextureRecipe end = Sprite("PinPull/pin_end.png", 32, 32, DrawPinEnd);
  // The pivot is the middle of the left edge, where the tip meets the shaft.
  end.pivot = {0, 0.5f};
  out.push_back(end);
  TextureRecipe start = Sprite("PinPull/pin_start.png", 48, 48, DrawPinStart);
  // The mirror case: the right edge at mid-height, which is y = 24, the centre line of the lowered
  // rod.
  start.pivot = {1, 0.5f};
  out.push_back(start);
  out.push_back(Sprite("PinPull/knot.png", 128, 128, DrawKnot));
  out.push_back(Tile("PinPull/wood_tile.png", 256, 256, DrawWood));
  out.push_back(Tile("PinPull/stone_tile.png", 256, 256, DrawStone));
  TextureRecipe spikes = Sprite("PinPull/spikes.png", 128, 64, DrawSpikes);
  spikes.wrap = WrapMode::REPEAT;  // tiled along the dead zone's top
  // Pivot y counts upwards from the bottom, so 0 puts the spikes' foot on the anchor.
  spikes.pivot = {0.5f, 0};
  out.push_back(spikes);
  out.push_back(Sprite("PinPull/sky_backdrop.png", 512, 1024, DrawSky));
  out.push_back(Sprite("PinPull/gem.png", 128, 128, DrawGem));
  TextureRecipe chest = Sprite("PinPull/treasure_chest.png", 256, 256, DrawChest);
  // Comes to 0.109375, or 28 pixels above the picture's bottom, just below the body's end at 226.
  chest.pivot = {0.5f, 1.0f - 228.0f / 256.0f};  // stands on its base
  out.push_back(chest);
  out.push_back(Tile("PinPull/dissolve_noise.png", 256, 256, DrawDissolveNoise));
  out.push_back(Sprite("PinPull/girl_rose.png", 160, 240, DrawGirlRose));
  out.push_back(Sprite("PinPull/girl_lilac.png", 160, 240, DrawGirlLilac));
  out.push_back(Sprite("PinPull/man.png", 176, 256, DrawMan));
  out.push_back(Sprite("PinPull/thief.png", 176, 256, DrawThief));
  out.push_back(Sprite("PinPull/father.png", 220, 290, DrawFather));
  // The legs share a height of 84, so one swing setup can fit them all; only their widths differ.
  out.push_back(Sprite("PinPull/leg_girl.png", 28, 84, DrawGirlLeg));
  out.push_back(Sprite("PinPull/leg_man.png", 32, 84, DrawManLeg));
  out.push_back(Sprite("PinPull/leg_thief.png", 32, 84, DrawThiefLeg));
  out.push_back(Sprite("PinPull/leg_father.png", 40, 84, DrawFatherLeg));
  out.push_back(Sprite("PinPull/rock.png", 48, 48, DrawRock));
}

}  // namespace TexGen
