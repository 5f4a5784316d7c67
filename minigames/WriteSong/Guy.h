#pragma once
// The man writing the song: he writes down every note that reaches his notepad, and once the
// melody is complete walks right towards the woman, stops when he meets her and sings.
#include <cstdint>

#include "engine/physics/CollisionListener.h"
#include "minigames/WriteSong/GameItem.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace WriteSong {

class Guy final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(Guy)

 public:
  // World units per second.
  static constexpr float SPEED = 2.0f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<HumanAnimationCatcher> catcher;
  // Where collected notes fly to.
  engine::Ref<engine::Transform> notePoint;
  bool shouldMoveForward = false;
  std::int32_t characterLayer = -1;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

  void TriggerWrite();
  void TriggerRun();
  void TriggerWin();
};

}  // namespace WriteSong
