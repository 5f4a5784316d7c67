/*
 * Turns a list of points into one position per call. Awake records the points and aims at the
 * second; GetPosition then advances the progress counters, interpolates within the segment and
 * calls MoveToNextDestination when the segment is used up. A false result from that call marks a
 * turn-round, which starts the pause or clears the counters.
 */
#include "gameplay/MovingObject.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(MovingObject, "MovingObject") {
  type.Base<engine::Component>();
  type.Field("baseSpeed", &MovingObject::baseSpeed);
  type.Field("isLoop", &MovingObject::isLoop);
  type.Field("isWaitAtTheEnd", &MovingObject::isWaitAtTheEnd);
  type.Field("waitTime", &MovingObject::waitTime);
}

namespace {
// Two route points at one place would make the segment speed infinite.
constexpr float kShortestSegment = 1e-6f;
}  // namespace

void MovingObject::Awake() {
  Path.clear();
  Path.push_back(transform().position());
  for (const engine::Transform* child : transform().children()) Path.push_back(child->position());
  // Must be set before MoveToNextDestination, which uses it for the loop's modulo and the end
  // test.
  pointsCount = static_cast<int>(Path.size());
  startPos = Path.front();
  MoveToNextDestination();
  deltaTicker = 0;
}

void MovingObject::Reset() { oldDelta = segmentTicker = delta = deltaTicker = 0; }

bool MovingObject::MoveToNextDestination() {
  if (Path.size() < 2) return true;
  startPos = Path[currentIndex];
  bool goesOn = true;
  if (isLoop) {
    Reset();
    currentIndex = (currentIndex + 1) % pointsCount;
  } else if (isForward) {
    // With three points the targets run 1, 2, 1, 0, 1. At an end the next segment already leads
    // back; false only reports the turn.
    if (currentIndex + 1 >= pointsCount) {
      currentIndex -= 1;
      isForward = false;
      goesOn = false;
    } else {
      currentIndex += 1;
    }
  } else {
    if (currentIndex - 1 < 0) {
      currentIndex = 1;
      isForward = true;
      goesOn = false;
    } else {
      currentIndex -= 1;
    }
  }
  nextPos = Path[currentIndex];
  speed = baseSpeed / std::max(glm::distance(startPos, nextPos), kShortestSegment);
  return goesOn;
}

glm::vec3 MovingObject::PositionOnSegment() const { return engine::Mathf::Lerp(startPos, nextPos, segmentTicker); }

glm::vec3 MovingObject::GetPosition(float dt, const glm::vec3& defaultPos) {
  if (Path.size() < 2) return Path.empty() ? defaultPos : Path.front();
  if (waitTicker > 0) {
    waitTicker -= dt;
    // The counters are cleared as the pause runs out; movement starts on the next call.
    if (waitTicker <= 0) Reset();
    return defaultPos;
  }
  if (deltaTicker >= 1) return defaultPos;

  deltaTicker += speed * dt;
  delta = std::min(deltaTicker, 1.f);
  // With three points the factor is 2, so a deltaTicker step of 0.05 moves the segment on by 0.1.
  segmentTicker = std::max(0.f, segmentTicker + (delta - oldDelta) * static_cast<float>(pointsCount - 1));
  oldDelta = delta;
  if (segmentTicker < 1 && deltaTicker < 1) return PositionOnSegment();

  // Between the ends of a back-and-forth route the overshoot carries on, 1.2 leaving 0.2 for the
  // next segment; a loop drops it in Reset.
  if (segmentTicker >= 1) segmentTicker -= 1;
  if (deltaTicker >= 1) deltaTicker -= 1;
  if (MoveToNextDestination()) return PositionOnSegment();
  if (isWaitAtTheEnd)
    waitTicker = waitTime;
  else
    Reset();
  return defaultPos;
}
