#pragma once
// A bomb that falls with the candies. Touching a candy it explodes and the level is lost;
// touching another bomb or dropping into the cup it explodes harmlessly. Either way its blast
// throws every body around it away.
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "minigames/PullGame/GameItem.h"

namespace engine {
class SceneObject;
}

namespace PullGame {

class BombItem final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(BombItem)

 public:
  // The blast reaches this far and lifts what it throws as if it came from this far below.
  static constexpr float UPWARDS_MODIFIER = 3;
  static constexpr float EFFECT_LIFETIME = 2;
  static constexpr float CANDY_SHRINK_TIME = 0.4f;
  static constexpr float BOMB_SHRINK_TIME = 0.1f;
  static constexpr float BOMB_LIFETIME = 0.2f;

  engine::Ref<engine::SceneObject> objExplode;
  bool willexplode = false;
  float radius = 7;
  float power = 900;
  int endLayer = -1;

  void BeginGame() override;
  // Candies caught in the blast are destroyed when destroyCandy says so.
  void OnExplode(bool destroyCandy);

  void OnCollisionEnter(const engine::physics::Collision& collision) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace PullGame
