// The road-crossing levels: asphalt with lane markings, the zebra crossing, pavement, kerb and grass
// tiles, the cars' colour palette and decals, the hot dog the young man carries and the stand that
// sells it.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Font.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

Rgba Asphalt(const Noise& noise, Vec2 p, float size) {
  // Broad patches at four noise cells across the tile. The scale and the third argument are both 4
  // and should change together.
  const float patches = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
  // The cast drops the half from the pixel centre, so the hash gives one value for each pixel.
  // High values become light grains and low ones dark grains, while the rest keep the patch
  // colour.
  const float grit = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
  Rgba tone = Mix(Hex(0x434A5A), Hex(0x545C6E), patches);
  if (grit > 0.93f) {
    tone = Lighter(tone, 0.18f);
  } else if (grit < 0.06f) {
    tone = Darker(tone, 0.15f);
  }
  return tone;
}

void DrawAsphalt(Image& image) {
  const Noise noise(0xA5F417u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) { return Asphalt(noise, p, size); });
}

// One lane: the dashed line between lanes sits on the tile's top and bottom edge, half on each, so
// lanes laid side by side share one line.
void DrawLane(Image& image) {
  // The asphalt has to be down first, because the line's paint is partly transparent and lets it
  // show through where the wear is strong.
  DrawAsphalt(image);
  const Noise wear(0x1A9Eu);
  const Paint paint = [&](Vec2 p) {
    return WithAlpha(Hex(0xF4F1E6), 0.75f + 0.25f * wear.Fractal(p.x / 16, p.y / 16, 16, 2));
  };
  for (const float x : {16.0f, 144.0f}) {
    // Dashes are 96 long with gaps of 32, and the gap from 240 runs on to 16 in the next tile, so
    // the rhythm holds. The wrapped copy at the bottom reads the wear at rows -6 to 0 and the top
    // half at 0 to 6, so a dash shared by two tiles wears as one.
    FillWrapped(image, RoundedRect(x, -6, x + 96, 6, 3), paint);
  }
}

void DrawZebra(Image& image) {
  const Noise wear(0x2EB7Au);
  const Paint paint = [&](Vec2 p) {
    return WithAlpha(Hex(0xF7F5EE), 0.8f + 0.2f * wear.Fractal(p.x / 32, p.y / 32, 8, 3));
  };
  for (const float x : {32.0f, 160.0f}) {
    // Bars and gaps are both 64 wide, counting the gap that crosses the tile's side. The bars
    // overshoot top and bottom by 2 so that they join the next tile at full strength.
    Fill(image, RoundedRect(x, -2, x + 64, 258, 0), paint);
  }
}

void DrawPavement(Image& image) {
  const Noise noise(0x9A7E3u);
  const float size = static_cast<float>(image.Width());
  constexpr float SLAB = 64;
  FillImage(image, [&](Vec2 p) {
    const int column = static_cast<int>(p.x / SLAB);
    const int row = static_cast<int>(p.y / SLAB);
    const float lx = std::fmod(p.x, SLAB);
    const float ly = std::fmod(p.y, SLAB);
    const float edge = std::min({lx, ly, SLAB - lx, SLAB - ly});
    const float grain = noise.Fractal(p.x / size * 32, p.y / size * 32, 32, 2);
    Rgba slab = Mix(Hex(0xC9C4BA), Hex(0xDDD8CE), grain);
    slab = Mix(slab, Hex(0xB9B2A5), noise.Hash(column, row) * 0.5f);
    if (edge < 2.0f) {
      return Hex(0x8E877A);
    }
    if (edge < 4.0f) {
      // Lit on the left and top, shaded on the right and bottom. Where they meet the light wins:
      // lx = 2.5 with ly = 61.5 is a lower left corner and comes out light.
      return (lx < 4.0f || ly < 4.0f) ? Lighter(slab, 0.2f) : Darker(slab, 0.12f);
    }
    return slab;
  });
}

void DrawCurb(Image& image) {
  const Noise noise(0xC0B5u);
  FillImage(image, [&](Vec2 p) {
    const float grain = noise.Fractal(p.x / 8, p.y / 8, 32, 2);
    const float inBlock = std::fmod(p.x, 64.0f);
    Rgba stone = p.y < 24 ? Mix(Hex(0xE4E2DC), Hex(0xF2F0EA), grain) : Mix(Hex(0xB3B0A8), Hex(0xC4C1B9), grain);
    // Later steps override earlier ones: this strip covers the change of tone at row 24, and the
    // block joints below cut through the whole height. Joints take 2 pixels on both sides of each
    // multiple of 64, including the tile's own sides.
    if (p.y >= 22 && p.y < 26) {
      stone = Hex(0x9C988E);  // the kerb's front edge
    }
    if (p.y > 58) {
      stone = Darker(stone, 0.25f);
    }
    if (inBlock < 2.0f || inBlock > 62.0f) {
      stone = Hex(0x8A867D);
    }
    return stone;
  });
}

void DrawGrass(Image& image) {
  const Noise noise(0x6A55u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float v = noise.Fractal(p.x / size * 6, p.y / size * 6, 6, 4);
    return Mix(Hex(0x5DBB4A), Hex(0x86D65C), v);
  });
  // Blades: short strokes leaning a little, dark and light, scattered by a fixed seed.
  for (int i = 0; i < 420; ++i) {
    // The blade's number and a different second argument for each property give unrelated values
    // that are the same on each run. Blades lean up to 3 pixels either way and are 5 to 11 long.
    const Vec2 at{noise.Hash(i, 11) * size, noise.Hash(i, 12) * size};
    const float lean = (noise.Hash(i, 13) - 0.5f) * 6;
    const float length = 5 + noise.Hash(i, 14) * 6;
    const Rgba colour = noise.Hash(i, 15) > 0.5f ? WithAlpha(Hex(0x3E9A3A), 0.7f) : WithAlpha(Hex(0xA8E67A), 0.7f);
    // Wrapped, because a blade may start anywhere and would otherwise be cut off at the tile's
    // edge.
    FillWrapped(image, Capsule(at, at + Vec2{lean, -length}, 1.1f), Solid(colour));
  }
}

// Flat colour cells for the low-poly cars' UVs, lit a touch from above.
void DrawCarPalette(Image& image) {
  const Rgba swatches[] = {
      Hex(0x2F6FD8), Hex(0xF5F7FB), Hex(0xE8413C), Hex(0xFF9A2E),  // police blue, white, ambulance red, pickup
      Hex(0x2A2E38), Hex(0xB8C2D0), Hex(0x7FD3FF), Hex(0xFFE27A),  // trim, chrome, glass, headlight
      Hex(0xD7263D), Hex(0x1E1F24), Hex(0x8D96A6), Hex(0x6B4B3A),  // tail light, tyre, rim, seats
      Hex(0xFFC928), Hex(0x3FB56A), Hex(0x9B6BE8), Hex(0xFF7FB0),  // spare body colours
  };
  for (int i = 0; i < 16; ++i) {
    const float x = static_cast<float>(i % 4) * 64;
    const float y = static_cast<float>(i / 4) * 64;
    Fill(image, RoundedRect(x, y, x + 64, y + 64, 0),
         VerticalGradient(y, Lighter(swatches[i], 0.08f), y + 64, Darker(swatches[i], 0.06f)));
  }
}

void DrawCarWindows(Image& image) {
  const Shape front = Grow(Polygon({{24, 112}, {64, 24}, {120, 24}, {120, 112}}), 6);
  const Shape back = Grow(Polygon({{136, 112}, {136, 24}, {184, 24}, {232, 112}}), 6);
  for (const Shape& pane : {front, back}) {
    Fill(image, Grow(pane, 5), Hex(0x2A2E38));
    Fill(image, pane, VerticalGradient(18, Hex(0xBDEBFF), 118, Hex(0x5FA8E0)));
    // Diagonal shine streaks across the glass.
    Fill(image, Intersect(pane, Rotate(RoundedRect(40, -40, 58, 180, 0), {128, 64}, Radians(25))),
         WithAlpha(WHITE, 0.45f));
    Fill(image, Intersect(pane, Rotate(RoundedRect(66, -40, 74, 180, 0), {128, 64}, Radians(25))),
         WithAlpha(WHITE, 0.3f));
    Fill(image, Intersect(pane, Rotate(RoundedRect(168, -40, 184, 180, 0), {128, 64}, Radians(25))),
         WithAlpha(WHITE, 0.4f));
  }
}

void DrawPoliceDecal(Image& image) {
  Fill(image, RoundedRect(0, 44, 256, 84, 0), Hex(0x2F6FD8));
  Fill(image, RoundedRect(0, 50, 256, 54, 0), WithAlpha(WHITE, 0.9f));
  Fill(image, RoundedRect(0, 74, 256, 78, 0), WithAlpha(WHITE, 0.9f));
  PlateStyle badge;
  badge.swatch = SwatchOf(Tint::YELLOW);
  badge.outlineWidth = 4;
  badge.gloss = 0.45f;
  badge.shadow = Shadow{{0, 3}, 3, 0.3f};
  // Painted last so that the star lies over the stripes.
  DrawPlate(image, Star({128, 64}, 46, 22, 5, 6), badge);
}

void DrawAmbulanceDecal(Image& image) {
  Fill(image, RoundedRect(0, 48, 256, 80, 0), Hex(0xE8413C));
  const Vec2 c{128, 64};
  Fill(image, Circle(c, 52), Hex(0xB52C2A));
  Fill(image, Circle(c, 47), WHITE);
  const Shape heart = Heart(c + Vec2{0, 2}, 64);
  Fill(image, heart, Hex(0xE8413C));
  Fill(image,
       Union({RoundedRect(c.x - 5, c.y - 14, c.x + 5, c.y + 10, 2),
              RoundedRect(c.x - 12, c.y - 7, c.x + 12, c.y + 3, 2)}),
       WHITE);
}

void DrawHotDog(Image& image) {
  const Vec2 c{128, 128};
  // Parts are laid out level and then turned and shrunk together about the centre. The sausage
  // spans -2 to 258 before that, so without the scaling it would not fit. Gradients do not pass
  // through here and stay vertical in the finished picture.
  const auto pose = [&](const Shape& s) { return Scale(Rotate(s, c, Radians(-20)), c, 0.82f); };
  const Shape bunBack = pose(Capsule({44, 106}, {212, 106}, 32));
  const Shape sausage = pose(Capsule({22, 130}, {234, 130}, 24));
  const Shape bunFront = pose(Capsule({48, 160}, {208, 160}, 28));
  const Rgba rim = Hex(0x6B3410);
  const Shape all = Union({bunBack, sausage, bunFront});
  DrawShadow(image, Grow(all, 5), Shadow{{0, 8}, 8, 0.3f});
  // One rim around the union outlines the whole hot dog. The sausage and front bun get their own
  // rims later, to part them from what lies behind.
  Fill(image, Grow(all, 5), rim);
  Fill(image, bunBack, VerticalGradient(60, Hex(0xFFD89A), 170, Hex(0xE2994A)));
  Fill(image, Grow(sausage, 4), rim);
  Fill(image, sausage, VerticalGradient(90, Hex(0xF0784A), 170, Hex(0xB8452A)));
  Fill(image, pose(Capsule({40, 122}, {216, 122}, 6)), WithAlpha(WHITE, 0.35f));
  // Mustard in a zigzag along the sausage.
  std::vector<Shape> mustard;
  for (int i = 0; i < 8; ++i) {
    const float x0 = 48 + static_cast<float>(i) * 20;
    // Each stroke starts where the last one ended: the first goes from (48, 122) to (68, 138), the
    // second from there to (88, 122).
    mustard.push_back(Capsule({x0, i % 2 == 0 ? 122.0f : 138.0f}, {x0 + 20, i % 2 == 0 ? 138.0f : 122.0f}, 4.5f));
  }
  // The darker edge is painted for the whole zigzag before the yellow, so no lines cross it where
  // strokes meet.
  Fill(image, pose(Grow(Union(mustard), 1.5f)), Hex(0xC98A00));
  Fill(image, pose(Union(mustard)), Hex(0xFFD43B));
  Fill(image, Grow(bunFront, 4), rim);
  Fill(image, bunFront, VerticalGradient(130, Hex(0xFFDFA8), 190, Hex(0xDF9446)));
  Fill(image, pose(Capsule({64, 148}, {190, 148}, 5)), WithAlpha(WHITE, 0.45f));
}

// The stand's canopy seen from above: red and cream stripes running front to back, with a
// scalloped fringe along the front edge (the bottom of the picture).
void DrawAwningStripes(Image& image) {
  const float width = static_cast<float>(image.Width());
  const float height = static_cast<float>(image.Height());
  constexpr int STRIPES = 6;
  const float stripe = width / STRIPES;
  FillImage(image, [&](Vec2 p) {
    const bool red = static_cast<int>(p.x / stripe) % 2 == 0;
    const Rgba tone = red ? Hex(0xE63946) : Hex(0xFFF3DC);
    // Light falls from the back, so the canopy darkens slightly towards its front.
    return Darker(tone, 0.12f * p.y / height);
  });
  std::vector<Shape> scallops;
  for (int i = 0; i < STRIPES; ++i)
    scallops.push_back(Circle({(static_cast<float>(i) + 0.5f) * stripe, height - 10}, stripe * 0.5f));
  const Shape fringe = Union(scallops);
  Fill(image, Intersect(fringe, RoundedRect(0, height - 10, width, height, 0)), Hex(0xB02A35));
}

// The board on the canopy: a hot dog beside its name, readable from across the road.
void DrawHotDogSign(Image& image) {
  PlateStyle board = ButtonStyle(Tint::YELLOW);
  board.lipHeight = 6;
  board.outlineWidth = 6;
  DrawPlate(image, RoundedRect(8, 8, 504, 232, 40), board);
  // The hot dog's own picture is drawn in a 256-pixel square: the board's left half.
  DrawHotDog(image);
  const Font& font = Font::Bold();
  constexpr float CAP = 58;
  const std::vector<Shape> hot = font.Glyphs("HOT", {262, 112}, CAP, 2);
  const std::vector<Shape> dog = font.Glyphs("DOG", {262, 196}, CAP, 2);
  const Shape letters = Union({Union(hot), Union(dog)});
  Fill(image, Grow(letters, 5), Hex(0x7A1B10));
  Fill(image, letters, VerticalGradient(60, Hex(0xFF5A3C), 200, Hex(0xD9301C)));
}

}  // namespace

void AddRoadTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Tile("Road/asphalt.png", 256, 256, DrawAsphalt));
  out.push_back(Tile("Road/road_lane.png", 256, 256, DrawLane));
  out.push_back(Tile("Road/zebra_crossing.png", 256, 256, DrawZebra));
  out.push_back(Tile("Road/pavement.png", 256, 256, DrawPavement));
  out.push_back(Tile("Road/curb.png", 256, 64, DrawCurb));
  out.push_back(Tile("Road/grass.png", 256, 256, DrawGrass));
  TextureRecipe palette = MaterialTexture("Road/car_palette.png", 256, 256, DrawCarPalette);
  palette.grid = {4, 4};
  out.push_back(palette);
  out.push_back(MaterialTexture("Road/car_windows.png", 256, 128, DrawCarWindows));
  out.push_back(MaterialTexture("Road/car_decal_police.png", 256, 128, DrawPoliceDecal));
  out.push_back(MaterialTexture("Road/car_decal_ambulance.png", 256, 128, DrawAmbulanceDecal));
  out.push_back(Sprite("Road/hotdog_icon.png", 256, 256, DrawHotDog));
  out.push_back(MaterialTexture("Road/awning_stripes.png", 256, 256, DrawAwningStripes));
  out.push_back(MaterialTexture("Road/hotdog_sign.png", 512, 256, DrawHotDogSign));
}

}  // namespace TexGen
