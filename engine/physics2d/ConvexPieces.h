#pragma once
// Cutting outlines into pieces Box2D accepts: convex, counter-clockwise, at most eight corners,
// no corners closer than Box2D merges and no slivers. Internal to the 2D physics module.
#include <vector>

#include <glm/glm.hpp>

namespace engine::physics2d {

// Drops repeated and collinear corners (and a closing repeat of the first).
std::vector<glm::vec2> CleanOutline(const std::vector<glm::vec2>& outline);
// The outline as convex pieces; empty when it encloses no usable area.
std::vector<std::vector<glm::vec2>> ConvexPieces(const std::vector<glm::vec2>& outline);
// Whether a convex outline can become one Box2D polygon as it stands.
bool UsableConvex(const std::vector<glm::vec2>& outline);
// A polyline with points closer than Box2D allows merged.
std::vector<glm::vec2> SpacedPolyline(const std::vector<glm::vec2>& points);

}  // namespace engine::physics2d
