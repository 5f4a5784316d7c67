#pragma once
// The drawing tip: a small trigger that follows the finger and tells the game when it runs into
// level geometry and when it comes out again.
#include "engine/core/Object.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "minigames/DrawEscapseGame/GameItem.h"

namespace DrawEscapseGame {

class PointerItem final : public GameItem, public engine::physics2d::CollisionListener2D {
  OSTRAK_OBJECT(PointerItem)

 public:
  // The "Obstacle" layer once the game has begun; nothing counts before.
  int colliderLayer = -1;

  void BeginGame() override;

  void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;
  void OnTriggerExit2D(engine::physics2d::Collider2D& other) override;

 private:
  bool IsObstacle(const engine::physics2d::Collider2D& other) const;
};

}  // namespace DrawEscapseGame
