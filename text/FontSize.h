#pragma once
// The size classes text components ask for; each language maps them to its own point sizes, since
// CJK glyphs read well a little smaller than Latin ones.
#include <cstdint>

enum class FONT_SIZE : int32_t {
  SUPER_LARGE = 0,
  VERY_LARGE = 1,
  LARGE = 2,
  MEDIUM_LARGE = 3,
  MEDIUM = 4,
  MEDIUM_SMALL = 5,
  SMALL = 6,
  VERY_SMALL = 7,
};
