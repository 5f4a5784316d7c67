/*
 * Plays the listed turns as alternating turn and pause phases, one rotation per call.
 * SetupNextRotation loads a step and moves the index on; GetRotation runs the timer and loads the
 * next step when a pause ends. Without the owner's first SetupNextRotation, the first GetRotation
 * would return the identity rotation.
 */
#include "gameplay/TurningObject.h"

#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(TurningInfo, "TurningInfo") {
  type.Field("angle", &TurningInfo::angle);
  type.Field("waitTime", &TurningInfo::waitTime);
  type.Field("rotateTime", &TurningInfo::rotateTime);
}

OSTRAK_REGISTER(TurningObject, "TurningObject") {
  type.Base<engine::Component>();
  type.Field("infos", &TurningObject::infos);
  type.Field("isPingPong", &TurningObject::isPingPong);
}

void TurningObject::SetupNextRotation(const glm::quat& from) {
  if (infos.empty()) return;
  const TurningInfo& step = infos[currentIndex];
  currentRotation = from;
  nextRotation = from * engine::AngleAxis(isForward ? step.angle : -step.angle, {0, 1, 0});
  ticker = 0;
  // Both times are copied because AdvanceStep moves currentIndex on before this step has been
  // played.
  waitTime = step.waitTime;
  rotateTime = step.rotateTime;
  AdvanceStep();
}

void TurningObject::AdvanceStep() {
  const int count = static_cast<int>(infos.size());
  if (!isPingPong) {
    currentIndex = (currentIndex + 1) % count;
  } else if (isForward) {
    // With three steps the order is 0, 1, 2, then 2, 1, 0 with negated angles; at an end only the
    // direction changes.
    if (currentIndex + 1 < count)
      ++currentIndex;
    else
      isForward = false;
  } else {
    if (currentIndex - 1 >= 0)
      --currentIndex;
    else
      isForward = true;
  }
}

// A step may have no pause or an instant turn: reaching the end of either phase is enough to
// leave it, so such steps never hold the sequence up.
glm::quat TurningObject::GetRotation(float dt, const glm::quat& defaultRotation) {
  if (infos.empty()) return defaultRotation;
  const float t = ticker + dt;
  if (isWaiting) {
    ticker = t;
    if (t >= waitTime) {
      isWaiting = false;
      // Starting from the owner's actual rotation keeps the next turn continuous even if something
      // else has turned it.
      SetupNextRotation(defaultRotation);
    }
    return defaultRotation;
  }
  if (rotateTime <= 0 || t >= rotateTime) {
    isWaiting = true;
    ticker = 0;
    // Returning the exact target keeps a long frame from overshooting; the surplus time is
    // dropped.
    return nextRotation;
  }
  ticker = t;
  return engine::Mathf::Slerp(currentRotation, nextRotation, t / rotateTime);
}
