#pragma once
// The girl: wears one of the level's model variants, runs to the man she sees, stops when she meets
// the man or a thief, and is the one whose meeting with a man counts towards the win.
#include <memory>
#include <vector>

#include "minigames/PinPullGame/Character.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class AnimatorController;
class Template;
}  // namespace engine

namespace PinPullGame::V2 {

class Human final : public Character {
  OSTRAK_OBJECT(Human)

 public:
  // Scene: the model variants (one is picked at random) and the controller they all play.
  std::vector<std::shared_ptr<engine::Template>> models;
  std::shared_ptr<engine::AnimatorController> animatorController;
  engine::Ref<HumanAnimationCatcher> catcher;
  engine::Ref<CharacterModel> characterHandler;

  void BeginGame() override;
  ROLE GetRole() const override { return ROLE::HUMAN; }
  void SetState(STATE newState) override;
  void TriggerDetected() override;
  void TriggerDead() override;
  void TriggerHitOtherCharacter(Character& other) override;
  bool CheckHitTarget(Character* target) override;
  void TriggerHitDeadZone() override;

 private:
  void SpawnModel();

  engine::Ref<engine::SceneObject> model_;
};

}  // namespace PinPullGame::V2
