#pragma once
// The drawing phase of the path-drawing kinds: the first finger picks the walker nearest its
// touch (within HIT_DISTANCE, first in the walkers' order), and its stroke becomes that walker's
// path, painted on the ground canvas in the walker's colour. Redrawing a walker's path wipes the
// whole canvas (the others keep their paths). A stroke that leaves the touch surface stops adding
// points until the finger comes back.
#include <span>

#include <glm/glm.hpp>

class GroundCanvas;
class PathOwner;

namespace engine {
struct PointerEventData;
}

class PathDrawing {
 public:
  static constexpr float HIT_DISTANCE = 1.25f;

  // Nothing is selectedChar when no walker is near enough.
  void TouchDown(const glm::vec3& point, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                 float maxBrushDistance);
  void TouchDrag(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance);
  // Ends the stroke; true when a walker was drawn for and now every walker has a path (no walkers
  // at all counts as every walker).
  bool TouchUp(const glm::vec3& point, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
               float maxBrushDistance);
  void TouchEnter() { isTouchInside = true; }
  void TouchExit() { isTouchInside = false; }

  // The touch surface's pointer events, taken from the first finger only (the mouse counts as it);
  // the world point is where the pointer's ray meets the surface.
  static bool IsFirstFinger(const engine::PointerEventData& eventData);
  void PointerDown(engine::PointerEventData& eventData, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                   float maxBrushDistance);
  void PointerDrag(const engine::PointerEventData& eventData, GroundCanvas& canvas, float maxBrushDistance);
  bool PointerUp(const engine::PointerEventData& eventData, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                 float maxBrushDistance);
  void PointerEnter(const engine::PointerEventData& eventData);
  void PointerExit(const engine::PointerEventData& eventData);

  static PathOwner* Nearest(const glm::vec3& point, std::span<PathOwner* const> walkers);
  static bool AllHavePaths(std::span<PathOwner* const> walkers);

  PathOwner* selectedChar = nullptr;
  bool isDrawing = false;
  bool isTouchInside = false;
  glm::vec3 lastPosition{0};

 private:
  void Extend(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance);
};
