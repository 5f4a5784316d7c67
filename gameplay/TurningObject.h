#pragma once
// A sequence of timed turns about the vertical axis, each followed by a pause, repeated forever:
// in order and round again, or ping-pong (back through the steps mirrored, each end step used
// twice in a row). The owner calls SetupNextRotation once when the level begins, then GetRotation
// once per frame, and turns what it drives.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

struct TurningInfo {
  OSTRAK_RECORD(TurningInfo)

  float angle = 0;       // degrees about the vertical axis
  float waitTime = 0;    // pause after the turn, seconds
  float rotateTime = 0;  // length of the turn, seconds
};

class TurningObject final : public engine::Component {
  OSTRAK_OBJECT(TurningObject)

 public:
  std::vector<TurningInfo> infos;
  bool isPingPong = false;
  float ticker = 0;
  int currentIndex = 0;
  bool isForward = true;
  glm::quat currentRotation{1, 0, 0, 0};
  glm::quat nextRotation{1, 0, 0, 0};
  float waitTime = 0;
  float rotateTime = 0;
  bool isWaiting = false;

  // Prepares the next turn, starting from currentRotation.
  void SetupNextRotation(const glm::quat& currentRotation);
  // The rotation for this frame; defaultRotation (the owner's current one) while pausing.
  glm::quat GetRotation(float dt, const glm::quat& defaultRotation);

 private:
  void AdvanceStep();
};
