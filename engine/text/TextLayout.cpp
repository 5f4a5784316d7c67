/*
 * Lays text out in three passes: Measure turns each code point into an Item with its advance and
 * kerning, BreakLines cuts the items into half-open ranges, and LayoutText aligns each range and
 * emits the visible glyphs. Items stay one to one with the code points, so an item's index is also
 * the glyph's sourceIndex. RangeWidth serves both wrapping and alignment.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {
namespace {

struct Item {
  char32_t c;
  GlyphLookup lookup;
  float advance;
  float kerning;  // against the previous character of the same font
  bool space;
  bool newline;
  bool visible;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Closing punctuation must not begin a line.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing = U"、。，．！？：；）」』】〕〉》…ー・,.!?:;)]}’”";
  return kClosing.find(c) != std::u32string_view::npos;
}

std::vector<Item> Measure(std::u32string_view text, const Font& font, float size, int& missing) {
  std::vector<Item> items;
  items.reserve(text.size());
  const GlyphLookup space = font.FindGlyph(U' ');
  const float spaceAdvance = space.font ? space.font->Advance(space.glyph, size) : size * 0.3f;
  for (char32_t c : text) {
    Item item{c, {&font, 0}, 0, 0, IsSpace(c), c == U'\n', false};
    // These characters keep glyph 0 and no advance, which also stops kerning across them, but they
    // still need an Item to keep the indices in step.
    if (item.newline || c == U'\r' || c == 0x200B || c == 0xFEFF) {
      items.push_back(item);
      continue;
    }
    if (c == U'\t') {
      item.advance = spaceAdvance * 4;
      items.push_back(item);
      continue;
    }
    item.lookup = font.FindGlyph(c);
    if (item.lookup.glyph == 0 && !item.space) ++missing;
    item.advance = item.lookup.font->Advance(item.lookup.glyph, size);
    item.visible = !item.space;
    if (!items.empty()) {
      const Item& previous = items.back();
      if (!previous.newline && previous.lookup.font == item.lookup.font && previous.lookup.glyph && item.lookup.glyph)
        item.kerning = item.lookup.font->Kerning(previous.lookup.glyph, item.lookup.glyph, size);
    }
    items.push_back(item);
  }
  return items;
}

struct LineRange {
  size_t begin, end;
};

float RangeWidth(const std::vector<Item>& items, size_t begin, size_t end) {
  // Spaces at the end of a line take no room.
  while (end > begin && items[end - 1].space) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += (i > begin ? items[i].kerning : 0.f) + items[i].advance;
  return width;
}

// Splits at newlines and, when wrap is set, at the last allowed break before the overflow. With
// advances of 10 and maxWidth 35, "ab cde" overflows at c (30 + 10), so the first line is "ab "
// and c starts the next. At least one line is returned, and text ending in a newline gets an empty
// last line.
std::vector<LineRange> BreakLines(const std::vector<Item>& items, bool wrap, float maxWidth) {
  std::vector<LineRange> lines;
  size_t start = 0, i = 0, lastBreak = 0;
  float width = 0;
  const auto skipSpaces = [&](size_t from) {
    while (from < items.size() && items[from].space) ++from;
    return from;
  };
  while (i < items.size()) {
    const Item& item = items[i];
    if (item.newline) {
      lines.push_back({start, i});
      start = lastBreak = ++i;
      width = 0;
      continue;
    }
    const float step = (i > start ? item.kerning : 0.f) + item.advance;
    // Spaces never overflow, they hang past the edge, and i > start leaves at least one item on a
    // line however narrow the area is.
    const bool overflows = wrap && !item.space && i > start && width + step > maxWidth;
    if (overflows) {
      // Without a break since start, the word itself is cut at i. If the next line would open with
      // closing punctuation, the character before it moves down too, unless it is the line's only
      // one.
      size_t end = lastBreak > start ? lastBreak : i;
      if (end < items.size() && NoBreakBefore(items[end].c) && end > start + 1) --end;
      lines.push_back({start, end});
      start = lastBreak = skipSpaces(end);
      i = std::max(i, start);
      // Items from start up to i were already passed, so their width is counted again for the new
      // line.
      width = RangeWidth(items, start, i);
      continue;
    }
    if (IsBreakableCharacter(item.c) && i > start && !NoBreakBefore(item.c)) lastBreak = i;
    width += step;
    ++i;
    if (item.space || IsBreakableCharacter(item.c)) lastBreak = i;
  }
  lines.push_back({start, items.size()});
  return lines;
}

}  // namespace

bool IsBreakableCharacter(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayoutResult LayoutText(std::u32string_view text, const TextLayoutSettings& settings) {
  TextLayoutResult result;
  if (!settings.font || text.empty() || settings.fontSize <= 0) return result;
  const Font& font = *settings.font;
  const std::vector<Item> items = Measure(text, font, settings.fontSize, result.missingCharacters);
  const std::vector<LineRange> ranges = BreakLines(items, settings.wordWrap, settings.area.width);

  const FontLineMetrics metrics = font.LineMetrics(settings.fontSize);
  const float lineHeight = metrics.lineHeight() * settings.lineSpacing;
  // With ascent 30, descent -10, line height 50 and 3 lines this is 40 + 100 = 140. ranges is
  // never empty, so size() - 1 cannot wrap round.
  const float blockHeight = (metrics.ascent - metrics.descent) + lineHeight * static_cast<float>(ranges.size() - 1);
  // The enum runs row by row, so MiddleRight (5) gives column 2, row 1.
  const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
  const Rect& area = settings.area;
  float top = area.yMax();
  // For text taller than the area the difference is negative, and the text sticks out equally
  // above and below.
  if (row == 1) top -= (area.height - blockHeight) * 0.5f;
  if (row == 2) top = area.yMin() + blockHeight;

  float widest = 0;
  for (size_t l = 0; l < ranges.size(); ++l) {
    const LineRange& range = ranges[l];
    TextLine line;
    line.width = RangeWidth(items, range.begin, range.end);
    line.baseline = top - metrics.ascent - lineHeight * static_cast<float>(l);
    line.firstGlyph = static_cast<int>(result.glyphs.size());
    widest = std::max(widest, line.width);
    float pen = area.x + (area.width - line.width) * 0.5f * static_cast<float>(column);
    for (size_t i = range.begin; i < range.end; ++i) {
      const Item& item = items[i];
      if (i > range.begin) pen += item.kerning;
      if (item.visible)
        result.glyphs.push_back(
            {item.lookup.font, item.lookup.glyph, item.c, static_cast<int>(i), {pen, line.baseline}});
      pen += item.advance;
    }
    line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
    result.lines.push_back(line);
  }
  result.size = {widest, blockHeight};
  return result;
}

}  // namespace engine
