#pragma once
// The bitmaps a brush canvas counts paint with: pixels grouped in 8 x 8 tiles, one 64-bit word
// per tile. Pixel (x, y) — x the column, y the row with row 0 at the bottom, as textures hold their
// pixels and as texture coordinates run — lives in word x / 8 + (width / 8) * (y / 8), bit
// (x % 8) + 8 * (y % 8). Pixels past the last whole tile of a row or column are not counted.
#include <cstdint>
#include <vector>

namespace engine {
class Texture2D;
}

namespace TileBitmap {

inline constexpr int TILE = 8;

// The open pixels of a stencil (red exactly 255) for a bitmap of columns x rows pixels. At the
// stencil's own size it is read pixel for pixel; at another size each bitmap pixel takes the
// stencil pixel under its centre, which is what a material stretched over the canvas shows.
std::vector<uint64_t> OpenPixels(const engine::Texture2D& stencil, int columns, int rows);

// Every 8 x 8 window of a brush (a pixel counts where its red is not 0), for stamping in one OR
// per tile: entry (r, c) of the (rows + 7) x (columns + 7) table, at r * (columns + 7) + c, holds
// bit k + 8 * j = brush pixel (c - 7 + k, r - 7 + j), and 0 for pixels outside the brush.
std::vector<uint64_t> BrushWindows(const engine::Texture2D& brush);

}  // namespace TileBitmap
