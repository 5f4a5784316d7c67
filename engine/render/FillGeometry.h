#pragma once
// The visible part of a partly filled picture (progress bars, round timers): the rectangle cut
// along an edge or swept around a centre, as UI images and sprite renderers draw it.
//
// Origins, as in the usual engines: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns around);
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep in the rectangle's normalised space, so the filled share of the picture
// equals the amount whatever the rectangle's shape.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1.f;  // 0..1
  bool clockwise = true;
};

struct FilledShape {
  std::vector<glm::vec2> positions;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;  // clockwise
};

// The filled part of rect, with texture coordinates taken proportionally from uvRect.
FilledShape BuildFilledRect(const Rect& rect, const Rect& uvRect, const FillSettings& fill);

// A plain quad (two triangles) over rect with uvRect.
FilledShape BuildQuad(const Rect& rect, const Rect& uvRect);

}  // namespace engine
