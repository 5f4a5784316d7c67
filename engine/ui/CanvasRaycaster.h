#pragma once
// The UI side of pointer hit tests: canvases from the topmost down (overlay canvases by sorting
// order, then camera and world canvases by their camera's depth), and in each the graphics in
// reverse drawing order. A graphic takes the ray when it is a raycast target, its canvas groups
// block rays, the point is inside its rectangle and no mask clips it away.
#include <optional>

#include "engine/input/WorldRaycaster.h"

namespace engine {

class CanvasRaycaster final : public UIRaycaster {
 public:
  std::optional<RaycastResult> Raycast(const glm::vec2& screenPosition) override;
};

}  // namespace engine
