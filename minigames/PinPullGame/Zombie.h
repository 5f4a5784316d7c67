#pragma once
// The man: the girls' goal. He walks towards a girl he sees; meeting one wins her over and holds
// the level still for his greeting; a thief's bullet kills him, and the level is lost once his
// fall has played.
#include "minigames/PinPullGame/Character.h"

class ZombieAnimationCatcher;

namespace PinPullGame::V2 {

class Zombie final : public Character {
  OSTRAK_OBJECT(Zombie)

 public:
  // How long his greeting holds the pins locked.
  static constexpr float ATTACK_TIMER = 1.5f;

  // Scene, or found next to his animation controller.
  engine::Ref<ZombieAnimationCatcher> catcher;
  engine::Ref<Character> target;
  float ticker = 0;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;
  ROLE GetRole() const override { return ROLE::ZOMBIE; }
  int GetLayerMask() override;
  void TriggerPinRunning() override;
  void TriggerPinFinish() override;
  void TriggerHitDeadZone() override;
  void TriggerHitOtherCharacter(Character& other) override;
  void TriggerDead() override;
  bool CheckHitTarget(Character* target) override;
};

}  // namespace PinPullGame::V2
