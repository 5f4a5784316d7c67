#pragma once
// The ribbon that line and trail renderers draw along their points: a band of the given widths,
// turned to face the camera or to lie across a fixed axis, with mitred corners, optional round
// caps, per-point colours and texture coordinates stretched once along the length or repeated per
// world unit.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

class Mesh;

enum class LineAlignment { View = 0, TransformZ = 1 };
enum class LineTextureMode { Stretch = 0, Tile = 1 };

struct StripPoint {
  glm::vec3 position;
  float width;
  Color color;
};

struct StripSettings {
  LineAlignment alignment = LineAlignment::View;
  // View: where the camera sits (perspective) or where it looks (orthographic).
  glm::vec3 viewPosition{0};
  glm::vec3 viewDirection{0, 0, 1};
  bool orthographicView = false;
  // TransformZ: the axis the band lies across (its normal).
  glm::vec3 normal{0, 0, -1};
  LineTextureMode textureMode = LineTextureMode::Stretch;
  bool loop = false;
  int capVertices = 0;
};

// Fills mesh with the ribbon (cleared when there are fewer than two distinct points).
void BuildStrip(const std::vector<StripPoint>& points, const StripSettings& settings, Mesh& mesh);

}  // namespace engine
