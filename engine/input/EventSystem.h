#pragma once
// Sends pointer events for every pointer of the frame: down, up, click (up over the object that
// took the down), begin-drag/drag/end-drag (after the pointer has moved past a small threshold;
// drags stay with the pressed object wherever the pointer goes) and enter/exit (also while
// dragging; a touch enters when it lands and exits when it lifts, the mouse also while it hovers).
// The UI is hit first, in reverse drawing order; only where no UI element takes the ray do world
// objects get it, through the world raycasters (physics) along the main camera's ray.
#include <map>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/WorldRaycaster.h"

namespace engine {

class SceneObject;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The running event system, if any.
  static EventSystem* current();
  // World raycasters live beside any event system (physics registers once at start-up).
  static void AddWorldRaycaster(WorldRaycaster* raycaster);
  static void RemoveWorldRaycaster(WorldRaycaster* raycaster);
  // Whether the pointer's current ray hits a UI element. Pointer 0 means the mouse while the mouse
  // is touch 0. False for pointers that are not down (touches) or unknown.
  static bool IsPointerOverUI(int pointerId);

  void SetUIRaycaster(UIRaycaster* raycaster) { ui_ = raycaster; }
  // Distance in screen pixels a press must move before drag events start (10 reference pixels).
  float dragThreshold() const;
  // The state of a pointer seen this frame or the last, if any.
  const PointerEventData* pointer(int pointerId) const;
  // What lies under a screen point: the topmost UI element, else the nearest world object.
  RaycastResult Raycast(const glm::vec2& screenPosition) const;

  // One frame of events for Input::pointers().
  void Process();

 private:
  void ProcessPointer(const Input::PointerSample& sample);
  void UpdateHover(PointerEventData& data, SceneObject* target);

  UIRaycaster* ui_ = nullptr;
  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Ref<SceneObject>>> hovered_;
};

}  // namespace engine
