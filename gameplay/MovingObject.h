#pragma once
// A route for something to travel along: this node, then its children in order. Looping routes go
// from the last child back to the node; others go back and forth, optionally pausing at each end.
// Nothing moves by itself: the owner asks GetPosition once per frame and moves what it drives.
// The route is taken when the component is created and fixed from then on.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

class MovingObject final : public engine::Component {
  OSTRAK_OBJECT(MovingObject)

 public:
  float baseSpeed = 1;
  bool isLoop = false;
  bool isWaitAtTheEnd = false;  // back and forth only
  float waitTime = 0.5f;
  int currentIndex = 0;  // the point the current segment leads to
  int pointsCount = 0;
  float delta = 0, deltaTicker = 0, oldDelta = 0, segmentTicker = 0;
  float waitTicker = 0;  // pause left, seconds
  glm::vec3 startPos{0};
  glm::vec3 nextPos{0};
  std::vector<glm::vec3> Path;  // world positions
  bool isForward = true;
  float speed = 1;  // progress of the current segment per second

  void Awake() override;

  // Where the traveller should be after dt seconds; defaultPos (its current position) on frames
  // in which it should not move.
  glm::vec3 GetPosition(float dt, const glm::vec3& defaultPos);
  void Reset();
  // Sets up the segment after the current point; false when a back-and-forth route turns round.
  bool MoveToNextDestination();

 private:
  glm::vec3 PositionOnSegment() const;
};
