#pragma once
// Everything a pointer handler learns about the pointer: its id (-1 the mouse, touches from 0),
// where it is and was pressed (screen pixels, origin lower left), what the press ray and the
// current ray hit (with world positions), and the objects it pressed, drags and is over.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};
  glm::vec2 pressPosition{0};
  glm::vec2 scrollDelta{0};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerEnter;     // the object the pointer is over
  Ref<SceneObject> pointerPress;     // the object that took the press (or would take the click)
  Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press
  Ref<SceneObject> pointerDrag;      // the object receiving drag events
  bool eligibleForClick = false;
  bool dragging = false;
  // A pointer-down handler may clear it to get drag events from the first movement.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool pressed = false;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
