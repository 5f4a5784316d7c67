#pragma once
// Pictures drawn over a rectangle of any size without stretching their edges: sliced (the nine-
// slice border keeps its size, the middle stretches) and tiled (the border keeps its size and the
// rest repeats at the picture's own size, the last tile of a row or column cut short). Sprite
// renderers and UI images share it; sizes are in the rectangle's units.
#include <glm/glm.hpp>

#include "engine/render/FillGeometry.h"
#include "engine/render/Rect.h"

namespace engine {

struct SliceFrame {
  Rect uvRect;            // the whole picture in texture coordinates
  glm::vec4 border{0};    // left, bottom, right, top in the rectangle's units
  glm::vec4 uvBorder{0};  // the same edges in texture coordinates
  bool fillCenter = true;
};

// Borders wider or taller than the rectangle shrink together, so corners keep their shape.
FilledShape BuildSliced(const Rect& rect, const SliceFrame& frame);

// tileSize is the size of the picture's middle as drawn once (its own size less the border). The
// tiles start at the lower-left corner of the middle. At most kMaxTiles tiles are made: a tile
// too small for that grows until they fit.
FilledShape BuildTiled(const Rect& rect, const SliceFrame& frame, glm::vec2 tileSize);
inline constexpr int kMaxTiles = 16384;

// Mirrors a shape within rect (flipped sprites).
void MirrorShape(FilledShape& shape, const Rect& rect, bool flipX, bool flipY);

}  // namespace engine
