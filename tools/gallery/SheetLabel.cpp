/*
 * Draws a label into a temporary picture the size of its box, then blends that onto the sheet
 * pixel by pixel, so nothing outside the box can change.
 */
#include "tools/gallery/SheetLabel.h"

#include <algorithm>
#include <cmath>

#include "tools/texgen/Font.h"
#include "tools/texgen/Image.h"
#include "tools/texgen/Painter.h"

namespace Gallery {

void DrawLabel(Picture& sheet, const Box& box, std::string_view text, float capHeight, Colour colour) {
  if (text.empty() || box.width <= 0 || box.height <= 0) return;
  const TexGen::Font& font = TexGen::Font::Bold();
  const float room = static_cast<float>(box.width) * 0.92f;
  const float width = font.LineWidth(text, capHeight);
  if (width > room) capHeight *= room / width;
  const float lineWidth = font.LineWidth(text, capHeight);
  // Drawn as coverage into a picture of the box alone, then laid over the sheet in the colour.
  TexGen::Image ink(box.width, box.height, TexGen::CLEAR_WHITE);
  const TexGen::Vec2 origin{(static_cast<float>(box.width) - lineWidth) * 0.5f,
                            (static_cast<float>(box.height) + capHeight) * 0.5f};
  for (const TexGen::Shape& glyph : font.Glyphs(text, origin, capHeight)) TexGen::Fill(ink, glyph, TexGen::WHITE);
  // Just the alpha is read from `ink`; the lettering's colour comes from `colour`.
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x)
      if (const float coverage = ink.At(x, y).a; coverage > 0) sheet.Blend(box.left + x, box.top + y, colour, coverage);
}

}  // namespace Gallery
