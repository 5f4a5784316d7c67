/*
 * Answers touch questions from the engine's touch list for the current frame and keeps no state of
 * its own. Queries about one touch check the index through HasTouch before they read the list.
 * World positions take the screen position and pass it through the main camera.
 */
#include "gameplay/InputWrapper.h"

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
bool HasTouch(int index) { return index >= 0 && index < engine::Input::touchCount(); }
}  // namespace

bool InputWrapper::IsTouchOnScreen(int /*index*/) { return engine::Input::touchCount() > 0; }

int InputWrapper::TouchCount() { return engine::Input::touchCount(); }

bool InputWrapper::GetTouchDown(int index) {
  return HasTouch(index) && engine::Input::GetTouch(index).phase == engine::TouchPhase::Began;
}

bool InputWrapper::GetTouchUp(int index) {
  if (!HasTouch(index)) return false;
  const engine::TouchPhase phase = engine::Input::GetTouch(index).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

glm::vec3 InputWrapper::GetTouchPosition(int index) {
  if (!HasTouch(index)) return glm::vec3(0);
  return glm::vec3(engine::Input::GetTouch(index).position, 0);
}

bool InputWrapper::IsPointerOverUI(int index) {
  // The event system is asked by finger id, which need not equal the position in the touch list.
  return HasTouch(index) && engine::EventSystem::IsPointerOverUI(engine::Input::GetTouch(index).fingerId);
}

// A missing touch gives the world point under screen position (0, 0), not the world origin, so
// check for the touch first.
glm::vec3 InputWrapper::GetWorldTouchPosition(int index) { return ConvertToWorldPoint(GetTouchPosition(index)); }

glm::vec3 InputWrapper::ConvertToWorldPoint(const glm::vec3& position) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return position;
  // The third value is the distance from the camera to z = 0: a camera at z = -10 gives 10.
  return camera->ScreenToWorldPoint({position.x, position.y, -camera->transform().position().z});
}
