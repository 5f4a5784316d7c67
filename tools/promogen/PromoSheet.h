#pragma once
// The animated picture of the packaged promotion: a sheet of COLUMNS x ROWS square frames of
// frameSize pixels, read left to right and top to bottom, in which a block swings on a crane and
// drops onto a tower. The same frame size gives the same bytes.
#include <cstdint>
#include <vector>

namespace promogen {

struct PromoSheet {
  static constexpr int COLUMNS = 4;
  static constexpr int ROWS = 2;
  static constexpr int MIN_FRAME_SIZE = 32;
  static constexpr int MAX_FRAME_SIZE = 512;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first, as the engine's picture writer takes it
};

// frameSize must lie within [MIN_FRAME_SIZE, MAX_FRAME_SIZE].
PromoSheet PaintPromoSheet(int frameSize);

}  // namespace promogen
