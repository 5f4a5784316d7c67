#pragma once
// A person waiting for a rose: wears one of the level's model variants, takes a rose from a
// courier, then passes it on to a partner who has none, and is done when the last clip of that
// hand-over has played. The level waits for those clips before it is decided.
#include <memory>
#include <vector>

#include "minigames/PathDeliveryGame/V1/GameItem.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
class AnimatorController;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V1 {

class Human final : public GameItem {
  OSTRAK_OBJECT(Human)

 public:
  enum class STATE { IDLE = 0, GET_FLOWER = 1, GIVE_FLOWER = 2, FINISH = 3 };

  // Scene.
  engine::Ref<engine::Transform> display;
  std::shared_ptr<engine::AnimatorController> animatorController;
  std::vector<std::shared_ptr<engine::Template>> models;
  std::shared_ptr<engine::Template> roseTemplate;
  engine::Ref<Human> partner;

  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::Animator> animator;
  engine::Ref<HumanAnimationCatcher> animEventCatcher;
  bool hadFlower = false;
  STATE state = STATE::IDLE;

  void BeginGame() override;
  void EndGame() override;
  void SetState(STATE newState);

 private:
  void SpawnModel();
  void Subscribe(bool subscribe);
  void OnGiveItemEnd();
  void Face(const glm::vec3& point);

  engine::Ref<engine::SceneObject> model_;
};

}  // namespace PathDeliveryGame::V1
