// The splash: the "Ostrak Puzzles" wordmark, the studio badge under it and the soft backdrop they
// fade in over.
#include <string_view>

#include "tools/texgen/Font.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// A jigsaw piece: a rounded square with knobs on two sides and sockets on the other two.
Shape PuzzlePiece(Vec2 centre, float size) {
  const float h = size * 0.5f;
  const float knob = size * 0.17f;
  const Shape square = RoundedRect(centre.x - h, centre.y - h, centre.x + h, centre.y + h, size * 0.12f);
  const Shape knobs = Union(
      {Circle({centre.x + h + knob * 0.55f, centre.y}, knob), Circle({centre.x, centre.y - h - knob * 0.55f}, knob)});
  const Shape sockets = Union(
      {Circle({centre.x - h + knob * 0.55f, centre.y}, knob), Circle({centre.x, centre.y + h - knob * 0.55f}, knob)});
  return Subtract(SmoothUnion(square, knobs, size * 0.04f), sockets);
}

void DrawLogo(Image& image) {
  const Font& font = Font::Bold();
  constexpr std::string_view WORD = "Ostrak";
  constexpr float CAP = 168;
  constexpr float TRACKING = 6;
  const float width = font.LineWidth(WORD, CAP, TRACKING);
  const float left = 512 - width * 0.5f;
  const std::vector<Shape> plain = font.Glyphs(WORD, {left, 286}, CAP, TRACKING);
  // Each letter bounces a little and leans, like toy blocks set down by hand.
  const float lean[] = {-6, 4, -3, 5, -4, 6};
  const float lift[] = {0, -10, 4, -8, 2, -12};
  const Tint colours[] = {Tint::RED, Tint::ORANGE, Tint::YELLOW, Tint::GREEN, Tint::BLUE, Tint::PURPLE};
  std::vector<Shape> letters;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const Vec2 pivot = plain[i].Box().Center();
    letters.push_back(Translate(Rotate(plain[i], pivot, Radians(lean[i])), {0, lift[i]}));
  }
  const Shape word = Union(letters);

  // "Puzzles" on a purple tag under the word, with a jigsaw piece on each side.
  constexpr std::string_view TAG = "PUZZLES";
  constexpr float TAG_CAP = 62;
  const float tagWidth = font.LineWidth(TAG, TAG_CAP, 10);
  const Shape tag = RoundedRect(512 - tagWidth * 0.5f - 110, 328, 512 + tagWidth * 0.5f + 110, 448, 60);
  DrawPlate(image, tag, [] {
    PlateStyle style = ButtonStyle(Tint::PURPLE);
    style.outlineWidth = 7;
    style.lipHeight = 12;
    style.shadow = Shadow{{0, 10}, 12, 0.3f};
    return style;
  }());
  GlyphStyle tagGlyph;
  tagGlyph.outline = SwatchOf(Tint::PURPLE).dark;
  tagGlyph.outlineWidth = 6;
  tagGlyph.shadow = Shadow{{0, 4}, 4, 0.3f};
  DrawGlyph(image, Union(font.Glyphs(TAG, {512 - tagWidth * 0.5f, 382 + TAG_CAP * 0.5f}, TAG_CAP, 10)), tagGlyph);
  PlateStyle pieceStyle = ButtonStyle(Tint::YELLOW);
  pieceStyle.outlineWidth = 5;
  pieceStyle.lipHeight = 6;
  pieceStyle.shadow = Shadow{{0, 5}, 5, 0.3f};
  DrawPlate(image,
            Rotate(PuzzlePiece({512 - tagWidth * 0.5f - 56, 386}, 54), {512 - tagWidth * 0.5f - 56, 386}, Radians(-12)),
            pieceStyle);
  pieceStyle.swatch = SwatchOf(Tint::TEAL);
  DrawPlate(image,
            Rotate(PuzzlePiece({512 + tagWidth * 0.5f + 56, 386}, 54), {512 + tagWidth * 0.5f + 56, 386}, Radians(14)),
            pieceStyle);

  // The word: a fat dark outline, a white rim, then each letter in its own colour with a gloss.
  DrawShadow(image, Grow(word, 22), Shadow{{0, 12}, 14, 0.35f});
  Fill(image, Grow(word, 22), INK);
  Fill(image, Grow(word, 13), VerticalGradient(76, WHITE, 306, Hex(0xDCE6F5)));
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Swatch s = SwatchOf(colours[i % std::size(colours)]);
    const Bounds box = letters[i].Box();
    Fill(image, letters[i], s.dark);
    Fill(image, Grow(letters[i], -4), VerticalGradient(box.minY, s.light, box.maxY, s.base));
    const Shape gloss = Intersect(Grow(letters[i], -9), HalfPlane({0, box.minY + box.Height() * 0.42f}, {0, 1}));
    Fill(image, gloss,
         VerticalGradient(box.minY, WithAlpha(WHITE, 0.55f), box.minY + box.Height() * 0.42f, WithAlpha(WHITE, 0.1f)));
  }
}

// The studio's badge: a white pill with the jigsaw mark and "OSTRAK GAMES" in ink, small enough to
// sit near the bottom of the screen without competing with the wordmark.
void DrawSublogo(Image& image) {
  const Font& font = Font::Bold();
  constexpr std::string_view STUDIO = "OSTRAK GAMES";
  constexpr float CAP = 34;
  constexpr float TRACKING = 6;
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  const float top = 14;
  const float bottom = h - 22;
  const float middle = (top + bottom) * 0.5f;
  const float mark = (bottom - top) * 0.62f;
  const float gap = 22;
  const float textWidth = font.LineWidth(STUDIO, CAP, TRACKING);
  const float contentWidth = mark + gap + textWidth;
  const float left = (w - contentWidth) * 0.5f;
  const float padding = (bottom - top) * 0.5f;

  const Shape pill = RoundedRect(left - padding, top, left + contentWidth + padding, bottom, (bottom - top) * 0.5f);
  PlateStyle plate = ButtonStyle(Tint::CREAM);
  plate.outlineWidth = 4;
  plate.shadow = Shadow{{0, 6}, 8, 0.25f};
  DrawPlate(image, pill, plate);

  PlateStyle pieceStyle = ButtonStyle(Tint::PURPLE);
  pieceStyle.outlineWidth = 3;
  pieceStyle.shadow.reset();
  const Vec2 pieceCentre{left + mark * 0.5f, middle};
  DrawPlate(image, Rotate(PuzzlePiece(pieceCentre, mark * 0.7f), pieceCentre, Radians(-10)), pieceStyle);
  Fill(image, Union(font.Glyphs(STUDIO, {left + mark + gap, middle + CAP * 0.5f}, CAP, TRACKING)), INK);
}

void DrawBackdrop(Image& image) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  Fill(image, RoundedRect(0, 0, w, h, 0), VerticalGradient(0, Hex(0x86D3FF), h, Hex(0xD2BFFF)));
  FillSoft(image, Circle({w * 0.5f, h * 0.42f}, w * 0.45f), Solid(WithAlpha(WHITE, 0.35f)), w * 0.35f);
  // Faint jigsaw pieces drift over the sky, placed by a fixed seed.
  const Noise noise(0x5B1A5Bu);
  for (int i = 0; i < 22; ++i) {
    const Vec2 at{noise.Hash(i, 1) * w, noise.Hash(i, 2) * h};
    const float size = 40 + noise.Hash(i, 3) * 70;
    const float turn = (noise.Hash(i, 4) - 0.5f) * 1.4f;
    Fill(image, Rotate(PuzzlePiece(at, size), at, turn), WithAlpha(WHITE, 0.10f + noise.Hash(i, 5) * 0.12f));
  }
}

}  // namespace

void AddSplashTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Sprite("Splash/logo.png", 1024, 512, DrawLogo));
  out.push_back(Sprite("Splash/sublogo.png", 640, 128, DrawSublogo));
  out.push_back(Sprite("Splash/background.png", 512, 1024, DrawBackdrop));
}

}  // namespace TexGen
