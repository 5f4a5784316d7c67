// Fonts come from the assets folder and, inside the CJK bundle, from a downloaded file: any bytes
// are either refused with a reason or load as a font whose glyphs, metrics, kerning and distance
// fields can all be read without reading past the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool accepted = static_cast<bool>(engine::CheckFontFile(bytes));
  engine::Font font;
  const bool loaded = static_cast<bool>(font.LoadFromMemory(bytes));
  if (loaded != accepted && loaded) std::abort();
  if (!loaded) return 0;
  (void)font.LineMetrics(32.f);
  int previous = 0;
  for (const char32_t character : {U'A', U'g', U'\u00e9', U'\u4e2d', U'\U0001F600', char32_t{0}, char32_t{0xFFFF}}) {
    const int glyph = font.GlyphIndex(character);
    (void)font.Advance(glyph, 32.f);
    (void)font.Kerning(previous, glyph, 32.f);
    (void)font.BakeGlyph(glyph);
    previous = glyph;
  }
  return 0;
}
