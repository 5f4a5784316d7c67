#pragma once
// The love bar: its fill slides towards the love won so far at a steady speed, revealed by a mask
// moved along x, and reports each time it arrives.
#include <functional>

#include "engine/core/Object.h"
#include "minigames/SOSGame/GameItem.h"

namespace engine {
class SceneObject;
}

namespace SOSGame {

class LoveBar final : public GameItem {
  OSTRAK_OBJECT(LoveBar)

 public:
  engine::Ref<engine::SceneObject> mask;
  // The mask's local x when the bar is full.
  float maxDistance = 2.9f;
  std::function<void(float)> finishRunningAction;
  float percentage = 0;
  float nextPercentage = 0;
  // Fill per second.
  float speed = 1.0f;

  void Awake() override;
  void UpdateGame(float dt) override;

  // Raises the target by p, up to a full bar. Gains made while the fill is still sliding add up
  // rather than replacing each other.
  void Add(float p);

 private:
  void PlaceMask();
};

}  // namespace SOSGame
