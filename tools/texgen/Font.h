#pragma once
// Lettering from a TrueType font, turned into distance-field shapes so that text takes the same
// outlines, gradients and shadows as every other shape.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/texgen/Shape.h"

namespace TexGen {

class Font {
 public:
  explicit Font(std::vector<std::uint8_t> ttf);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font the build was configured with (a bold sans); throws when the file cannot be read.
  static const Font& Bold();

  // One shape per visible character of an ASCII `text`, laid out on a line whose baseline starts at
  // `origin`; `capHeight` is the height of a capital letter in pixels, `tracking` extra spacing.
  std::vector<Shape> Glyphs(std::string_view text, Vec2 origin, float capHeight, float tracking = 0) const;
  float LineWidth(std::string_view text, float capHeight, float tracking = 0) const;

 private:
  struct PlacedGlyph {
    int index;   // the font's glyph number; 0 for the end-of-line marker
    float penX;  // pen position from the line's start, in pixels
  };

  float ScaleFor(float capHeight) const;
  // Each character's glyph and pen position, followed by the end of the line.
  std::vector<PlacedGlyph> Layout(std::string_view text, float scale, float tracking) const;

  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace TexGen
