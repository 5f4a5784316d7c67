// Song writing: the note that runs down the track (drawn white, so each note's material colours
// it), the staff the notes run on, the glowing zone where a tap catches them, the man's notepad,
// and the wallpaper and floorboards of the room the pair meet in.
#include <cmath>

#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

constexpr float kPi = 3.14159265f;

// An eighth note: a tilted head, a stem and a curling flag, white with a dark rim.
void DrawNote(Image& image) {
  const Shape head = Rotate(Ellipse({50, 96}, {27, 19}), {50, 96}, -0.35f);
  const Shape stem = Capsule({73, 90}, {73, 18}, 6);
  const Shape flag =
      Union({Capsule({73, 18}, {94, 38}, 6), Capsule({94, 38}, {100, 62}, 6), Capsule({100, 62}, {90, 80}, 5)});
  const Shape note = Union({head, stem, flag});
  FillSoft(image, Translate(Grow(note, 6), {3, 4}), Solid(Hex(0x1B1030, 0.45f)), 5);
  Fill(image, Grow(note, 5), Hex(0x2A1740));
  Fill(image, note, WHITE);
  Fill(image, Rotate(Ellipse({42, 90}, {9, 5}), {42, 90}, -0.35f), Hex(0xFFFFFF, 0.9f));
}

// The catching zone across the track: a golden ring of light with a faint inside.
void DrawZone(Image& image) {
  const Shape band = RoundedRect(14, 14, 242, 114, 44);
  FillSoft(image, Border(band, 10), Solid(Hex(0xFFD766, 0.55f)), 10);
  Fill(image, band, Hex(0xFFF3C4, 0.16f));
  Fill(image, Border(band, 7), Hex(0xFFD34D));
  Fill(image, Border(RoundedRect(22, 22, 234, 106, 36), 2), Hex(0xFFF6D8, 0.85f));
}

// A strip of music staff running along the track: five lines on a dusky band, brighter edges.
void DrawStaff(Image& image) {
  const float width = static_cast<float>(image.Width());
  FillImage(image, [width](Vec2 p) {
    const float edge = std::fmin(p.x, width - p.x) / width;
    Rgba tone = WithAlpha(Hex(0x3B2757), 0.55f + 0.2f * edge);
    for (int line = 0; line < 5; ++line) {
      const float x = width * (0.16f + 0.17f * static_cast<float>(line));
      const float d = std::fabs(p.x - x);
      if (d < 2.5f) tone = Mix(tone, Hex(0xE9DDFF, 0.9f), 1 - d / 2.5f);
    }
    if (p.x < 5 || p.x > width - 5) tone = Hex(0xFFD766, 0.9f);
    return tone;
  });
}

// A spiral-bound notepad with ruled lines and a red margin.
void DrawNotepad(Image& image) {
  const Shape page = RoundedRect(18, 22, 110, 120, 8);
  FillSoft(image, Translate(page, {3, 4}), Solid(Hex(0x000000, 0.3f)), 4);
  Fill(image, page, Hex(0xFFFDF2));
  for (int line = 0; line < 6; ++line) {
    const float y = 46 + 12 * static_cast<float>(line);
    Fill(image, RoundedRect(26, y, 102, y + 2, 1), Hex(0x8FB4E8));
  }
  Fill(image, RoundedRect(36, 30, 38, 116, 1), Hex(0xE86A6A));
  for (int ring = 0; ring < 5; ++ring) {
    const float x = 32 + 16 * static_cast<float>(ring);
    Fill(image, Arc({x, 24}, 7, 3, kPi, 2 * kPi), Hex(0x6E6E7A));
  }
}

struct WallpaperColours {
  Rgba stripe, between, mark;
};

// Striped wallpaper with small stars between the stripes, one colour scheme per room.
void DrawWallpaper(Image& image, const WallpaperColours& colours) {
  const Noise noise(0x50A6u);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float stripe = 0.5f + 0.5f * std::cos(p.x / size * 2 * kPi * 4);
    const float grain = noise.Fractal(p.x / 32, p.y / 32, 8, 2);
    return Mix(colours.stripe, colours.between, stripe * 0.6f + grain * 0.25f);
  });
  for (int mark = 0; mark < 4; ++mark) {
    const Vec2 centre{size * (0.125f + 0.25f * static_cast<float>(mark)), size * (mark % 2 ? 0.3f : 0.75f)};
    FillWrapped(image, Star(centre, 9, 4, 5, 1), Solid(colours.mark));
  }
}

// Honey-coloured floorboards with grain and dark seams.
void DrawFloorboards(Image& image) {
  const Noise noise(0xF10Au);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float board = std::floor(p.y / (size / 4));
    const float seam = std::fmod(p.y, size / 4);
    const float grain = noise.Fractal(p.x / 16 + board * 3, p.y / 16, 16, 3);
    Rgba tone = Mix(Hex(0xB7804A), Hex(0xD39C62), grain);
    tone = Mix(tone, Hex(0x9A6535), 0.15f * std::fmod(board * 0.37f, 1.0f));
    if (seam < 3) return Darker(tone, 0.45f);
    return tone;
  });
}

}  // namespace

void AddWriteSongTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("WriteSong/note.png", 128, 128, DrawNote));
  out.push_back(Sprite("WriteSong/zone.png", 256, 128, DrawZone));
  out.push_back(Tile("WriteSong/staff.png", 128, 128, DrawStaff));
  out.push_back(Sprite("WriteSong/notepad.png", 128, 128, DrawNotepad));
  const struct {
    const char* file;
    WallpaperColours colours;
  } rooms[] = {
      {"WriteSong/wallpaper_rose.png", {Hex(0x7A5478), Hex(0x8C6489), Hex(0xF3D9F0, 0.55f)}},
      {"WriteSong/wallpaper_blue.png", {Hex(0x4A5C8A), Hex(0x5A6E9E), Hex(0xD9E4FA, 0.5f)}},
      {"WriteSong/wallpaper_mint.png", {Hex(0x3F7468), Hex(0x4E857A), Hex(0xE0F5EC, 0.5f)}},
  };
  for (const auto& room : rooms)
    out.push_back(Tile(room.file, 256, 256, [colours = room.colours](Image& image) { DrawWallpaper(image, colours); }));
  out.push_back(Tile("WriteSong/floorboards.png", 256, 256, DrawFloorboards));
}

}  // namespace TexGen
