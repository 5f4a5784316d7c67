#pragma once
// Places the characters of a text in a rectangle: lines end at "\n" (a "\r" stays in the text but
// takes no room), long lines wrap at spaces or between CJK characters (never before closing
// punctuation) and words wider than the rectangle are split. Lines are spaced by the main font's
// line height times lineSpacing and aligned horizontally and vertically within the rectangle
// (text that does not fit overflows it). Characters the font lacks come from its fallbacks.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

class Font;

// Numbered as scene files have them.
enum class TextAlignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

struct TextLayoutSettings {
  const Font* font = nullptr;
  float fontSize = 36.f;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wordWrap = true;
  float lineSpacing = 1.f;
  Rect area;  // y up; text starts at the top
};

struct PlacedGlyph {
  const Font* font;  // the font that has it (a fallback when the main font lacks it)
  int glyph;         // 0: no font has the character (drawn as the main font's missing-glyph box)
  char32_t character;
  int sourceIndex;   // index of the character among the text's code points
  glm::vec2 origin;  // pen position on the baseline
};

struct TextLine {
  int firstGlyph = 0, glyphCount = 0;
  float width = 0;
  float baseline = 0;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // visible characters only (no spaces or line breaks)
  std::vector<TextLine> lines;
  glm::vec2 size{0};          // widest line, height of all lines
  int missingCharacters = 0;  // characters no font could show
};

TextLayoutResult LayoutText(std::u32string_view text, const TextLayoutSettings& settings);

// Whether a line may break before / after the character (CJK ideographs, kana, hangul).
bool IsBreakableCharacter(char32_t c);

}  // namespace engine
