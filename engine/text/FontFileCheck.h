#pragma once
// stb_truetype reads a font through raw offsets and counts taken from the file, never comparing
// them with its length. Every font the game loads, from the assets folder or a downloaded bundle,
// is first walked here along the same reads stb_truetype will make (table directory, character
// map, metrics, glyph outlines, kerning), so a truncated or hostile file is refused instead of
// being read past its end.
#include <string_view>

#include "engine/core/Expected.h"

namespace engine {

// Composite glyphs are drawn by recursion, one level per nesting; real fonts nest two or three.
inline constexpr int MAX_COMPOSITE_GLYPH_DEPTH = 16;

// Fails with the reason the first font of bytes (a font file or a TrueType collection) is unsafe to
// hand to stb_truetype. Fonts with CFF outlines are refused: stb_truetype reads those unbounded.
Status CheckFontFile(std::string_view bytes);

}  // namespace engine
