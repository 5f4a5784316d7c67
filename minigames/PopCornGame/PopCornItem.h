#pragma once
// One piece of popcorn. Its collision shape sits on a child object, which the pour renames so that
// the lines can tell the pieces apart; a piece that falls out of the play area loses the level.
#include "engine/core/Object.h"
#include "minigames/PopCornGame/GameItem.h"

namespace engine {
class SceneObject;
}

namespace PopCornGame {

class PopCornItem final : public GameItem {
  OSTRAK_OBJECT(PopCornItem)

 public:
  // Below this height a piece has left the play area.
  static constexpr float LOSE_HEIGHT = -10;

  engine::Ref<engine::SceneObject> objName;

  void UpdateGame(float dt) override;
};

}  // namespace PopCornGame
