#pragma once
// A person one sweetheart woos: wears one of the level's model variants, turns to face the one who
// woos them, and is won over when the kiss passes close.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "minigames/PathDeliveryGame/V2/GameItem.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
class AnimatorController;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class Human final : public GameItem {
  OSTRAK_OBJECT(Human)

 public:
  enum class STATE { IDLE = 0, INFECTING = 1 };

  static constexpr float ROTATE_RATE = 10;

  // Scene.
  engine::Ref<engine::Transform> display;
  std::shared_ptr<engine::AnimatorController> animatorController;
  std::vector<std::shared_ptr<engine::Template>> models;

  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::Animator> animator;
  engine::Ref<HumanAnimationCatcher> animEventCatcher;
  bool isInfected = false;
  glm::quat nextRotation{1, 0, 0, 0};
  STATE state = STATE::IDLE;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;
  void SetState(STATE newState);

 private:
  engine::Ref<engine::SceneObject> model_;
};

}  // namespace PathDeliveryGame::V2
