#pragma once
// Raw touch queries for mini-games that read the screen directly instead of through pointer events.
// The index is the position in the frame's touch list; on desktop the mouse is touch 0. Queries for
// a touch that is not there answer false, or the origin for positions.
#include <glm/glm.hpp>

class InputWrapper {
 public:
  InputWrapper() = delete;

  // Whether any finger is down; the index is not looked at.
  static bool IsTouchOnScreen(int index = 0);
  static int TouchCount();
  static bool GetTouchDown(int index = 0);
  // Ended or cancelled this frame.
  static bool GetTouchUp(int index = 0);
  // Screen pixels, z = 0.
  static glm::vec3 GetTouchPosition(int index = 0);
  static bool IsPointerOverUI(int index = 0);
  static glm::vec3 GetWorldTouchPosition(int index = 0);
  // The main camera's screen-to-world point at the depth of the plane z = 0 (for a camera looking
  // along +z); the screen point itself when the level has no main camera.
  static glm::vec3 ConvertToWorldPoint(const glm::vec3& position);
};
