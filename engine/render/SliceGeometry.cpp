/*
 * Builds the mesh of a bordered picture stretched or tiled over a rectangle. Borders are first
 * shrunk to fit, then each axis is cut into spans by AxisSpans, and Grid crosses the two lists
 * into quads. Slicing is the same path as tiling with a tile size of zero. MirrorShape works
 * afterwards on the finished positions.
 */
#include "engine/render/SliceGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// One run of cells along an axis: where each cell lies and which part of the picture it shows.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

// Borders hold left, bottom, right and top in x, y, z, w. If a pair is wider than the rectangle,
// both shrink by one factor: 40 + 40 in a width of 60 scales by 0.75 to 30 + 30. The axes are
// fitted separately, and the test for a sum above zero prevents a division by zero.
glm::vec4 FittedBorder(const Rect& rect, glm::vec4 border) {
  const float fitX =
      border.x + border.z > rect.width && border.x + border.z > 0 ? rect.width / (border.x + border.z) : 1.f;
  const float fitY =
      border.y + border.w > rect.height && border.y + border.w > 0 ? rect.height / (border.y + border.w) : 1.f;
  return border * glm::vec4(fitX, fitY, fitX, fitY);
}

// The cells of one axis: the low border, the middle (one span, or tiles of tile length), the high
// border. Empty spans are left out.
std::vector<Span> AxisSpans(float from, float to, float lowBorder, float highBorder, float uvFrom, float uvTo,
                            float uvLow, float uvHigh, float tile) {
  std::vector<Span> spans;
  const float middleFrom = from + lowBorder, middleTo = to - highBorder;
  const float uvMiddleFrom = uvFrom + uvLow, uvMiddleTo = uvTo - uvHigh;
  if (lowBorder > 0) spans.push_back({from, middleFrom, uvFrom, uvMiddleFrom});
  if (middleTo > middleFrom) {
    if (tile <= 0) {
      spans.push_back({middleFrom, middleTo, uvMiddleFrom, uvMiddleTo});
    } else {
      // The small tolerance stops rounding from adding a sliver tile at the end. A middle of 100
      // with tiles of 40 gives 40, 40 and 20, and the last shows only the first half of the middle
      // picture, so it is cut and not squeezed.
      for (float at = middleFrom; at < middleTo - 1e-6f * tile; at += tile) {
        const float end = std::min(at + tile, middleTo);
        spans.push_back({at, end, uvMiddleFrom, uvMiddleFrom + (uvMiddleTo - uvMiddleFrom) * (end - at) / tile});
      }
    }
  }
  if (highBorder > 0) spans.push_back({middleTo, to, uvMiddleTo, uvTo});
  return spans;
}

FilledShape Grid(const std::vector<Span>& columns, const std::vector<Span>& rows, size_t middleColumnsFrom,
                 size_t middleColumnsTo, size_t middleRowsFrom, size_t middleRowsTo, bool fillCenter) {
  FilledShape shape;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < columns.size(); ++c) {
      const bool middle = c >= middleColumnsFrom && c < middleColumnsTo && r >= middleRowsFrom && r < middleRowsTo;
      if (middle && !fillCenter) continue;
      const Span& x = columns[c];
      const Span& y = rows[r];
      // Each quad has four vertices of its own, because neighbouring tiles meet at one position
      // with different texture coordinates.
      const uint32_t first = static_cast<uint32_t>(shape.positions.size());
      shape.positions.insert(shape.positions.end(), {{x.from, y.from}, {x.from, y.to}, {x.to, y.to}, {x.to, y.from}});
      shape.uv.insert(shape.uv.end(), {{x.uvFrom, y.uvFrom}, {x.uvFrom, y.uvTo}, {x.uvTo, y.uvTo}, {x.uvTo, y.uvFrom}});
      shape.triangles.insert(shape.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  return shape;
}

FilledShape Build(const Rect& rect, const SliceFrame& frame, glm::vec2 tile) {
  if (rect.width <= 0 || rect.height <= 0) return {};
  // Only the drawn border is fitted; uvBorder stays whole, so a shrunken border still shows its
  // full part of the picture.
  const glm::vec4 border = FittedBorder(rect, frame.border);
  const Rect& uv = frame.uvRect;
  const glm::vec4& uvBorder = frame.uvBorder;
  const auto columns =
      AxisSpans(rect.xMin(), rect.xMax(), border.x, border.z, uv.xMin(), uv.xMax(), uvBorder.x, uvBorder.z, tile.x);
  const auto rows =
      AxisSpans(rect.yMin(), rect.yMax(), border.y, border.w, uv.yMin(), uv.yMax(), uvBorder.y, uvBorder.w, tile.y);
  // These indices must agree with AxisSpans, which leaves out a border span of zero size. Without
  // a middle, two border columns give first 1 and end 1, an empty range, so no cell counts as
  // centre.
  const size_t firstColumn = border.x > 0 ? 1 : 0, firstRow = border.y > 0 ? 1 : 0;
  const size_t endColumn = columns.size() - (border.z > 0 ? 1 : 0), endRow = rows.size() - (border.w > 0 ? 1 : 0);
  return Grid(columns, rows, firstColumn, endColumn, firstRow, endRow, frame.fillCenter);
}

}  // namespace

FilledShape BuildSliced(const Rect& rect, const SliceFrame& frame) { return Build(rect, frame, {0, 0}); }

FilledShape BuildTiled(const Rect& rect, const SliceFrame& frame, glm::vec2 tileSize) {
  const glm::vec4 border = FittedBorder(rect, frame.border);
  const glm::vec2 middle(std::max(rect.width - border.x - border.z, 0.f),
                         std::max(rect.height - border.y - border.w, 0.f));
  // A picture without a middle has nothing to repeat; it stretches as sliced.
  if (tileSize.x <= 0 || tileSize.y <= 0) return BuildSliced(rect, frame);
  // Tile count falls with the square of the tile size, hence the root: at four times kMaxTiles the
  // sides double, and the extra 1% offsets rounding up to whole tiles.
  const float count = std::ceil(middle.x / tileSize.x) * std::ceil(middle.y / tileSize.y);
  if (count > static_cast<float>(kMaxTiles)) tileSize *= std::sqrt(count / static_cast<float>(kMaxTiles)) * 1.01f;
  return Build(rect, frame, tileSize);
}

// Reflects about the centre of the rectangle: between 10 and 30, x = 12 becomes 28. Texture
// coordinates and indices stay with their vertices, so the picture flips, and flipping a single
// axis also reverses the triangles' winding.
void MirrorShape(FilledShape& shape, const Rect& rect, bool flipX, bool flipY) {
  if (!flipX && !flipY) return;
  for (glm::vec2& p : shape.positions) {
    if (flipX) p.x = rect.xMin() + rect.xMax() - p.x;
    if (flipY) p.y = rect.yMin() + rect.yMax() - p.y;
  }
}

}  // namespace engine
