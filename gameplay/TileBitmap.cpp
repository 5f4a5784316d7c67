#include "gameplay/TileBitmap.h"

#include <cstddef>

#include "engine/render/Texture2D.h"

namespace TileBitmap {

std::vector<uint64_t> OpenPixels(const engine::Texture2D& stencil, int columns, int rows) {
  const int groupCols = columns > 0 ? columns / TILE : 0;
  const int groupRows = rows > 0 ? rows / TILE : 0;
  std::vector<uint64_t> words(static_cast<size_t>(groupCols) * static_cast<size_t>(groupRows), 0);
  const int width = stencil.width();
  const int height = stencil.height();
  if (width <= 0 || height <= 0) return words;
  for (int y = 0; y < groupRows * TILE; ++y) {
    // The stencil pixel under the centre of bitmap pixel y: y itself when the sizes agree.
    const int sourceY = static_cast<int>((2 * static_cast<int64_t>(y) + 1) * height / (2 * static_cast<int64_t>(rows)));
    for (int x = 0; x < groupCols * TILE; ++x) {
      const int sourceX =
          static_cast<int>((2 * static_cast<int64_t>(x) + 1) * width / (2 * static_cast<int64_t>(columns)));
      if (stencil.GetPixel32(sourceX, sourceY).r != 255) continue;
      words[static_cast<size_t>(x / TILE + groupCols * (y / TILE))] |= uint64_t{1} << ((x % TILE) + TILE * (y % TILE));
    }
  }
  return words;
}

std::vector<uint64_t> BrushWindows(const engine::Texture2D& brush) {
  const int rows = brush.height();
  const int columns = brush.width();
  const size_t stride = static_cast<size_t>(columns) + 7;
  std::vector<uint64_t> map((static_cast<size_t>(rows) + 7) * stride, 0);
  const auto at = [&](int r, int c) -> uint64_t& {
    return map[static_cast<size_t>(r) * stride + static_cast<size_t>(c)];
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) at(r, c) = brush.GetPixel32(c, r).r != 0 ? 1 : 0;
  // Along each row: bit k of entry (r, c) becomes brush pixel (c - 7 + k, r).
  for (int r = 0; r < rows + 7; ++r) {
    uint64_t w = 0;
    for (int c = 0; c < columns + 7; ++c) {
      w = (at(r, c) << 7) | (w >> 1);
      at(r, c) = w;
    }
  }
  // Down each column: the byte of row r - 7 + j moves to byte j, giving the whole 8 x 8 window.
  for (int c = 0; c < columns + 7; ++c) {
    uint64_t w = 0;
    for (int r = 0; r < rows + 7; ++r) {
      w = (at(r, c) << 56) | (w >> 8);
      at(r, c) = w;
    }
  }
  return map;
}

}  // namespace TileBitmap
