#pragma once
// Builds a closed container out of rail pieces when the level is created: a start cap, the
// segments in order (straight ones stretched to their length, curves bent by their angle, mirrored
// for a negative value), and an end cap, laid head to tail in the rail's x-y plane and centred on
// the rail.
//
// It stands in the level as a game of its own, whose items are the pieces it laid. The generic
// game ties its items to their owner's type, and the pieces belong to the level's real Game, so
// this one keeps its own list; the level host must find the real Game first.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/BaseGame.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {
class Template;
}

namespace PullGame {

class GameItem;
class Rail;

struct SegmentData {
  OSTRAK_RECORD(SegmentData)

  std::shared_ptr<engine::Template> segment;
  // A straight piece's length; a curve's direction (negative bends it the other way).
  float paramValue = 1;
};

class BoxHelper final : public ::BaseGame::BaseGame {
  OSTRAK_OBJECT(BoxHelper)

 public:
  std::shared_ptr<engine::Template> startCap;
  std::shared_ptr<engine::Template> endCap;
  std::vector<SegmentData> segments;
  engine::Ref<Rail> rail;
  float startAngle = 90;
  float rotationMaxSpeed = 10;

  glm::vec3 centerPosition{0};
  std::vector<engine::Ref<GameItem>> gameItems;

 protected:
  void Awake() override;

 private:
  void Build();
};

}  // namespace PullGame
