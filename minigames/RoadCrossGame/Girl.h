#pragma once
// The girl waiting on the far side: she turns to face the guy when he reaches her and takes the
// hot dog from him.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "minigames/RoadCrossGame/GameItem.h"

class CharacterModel;

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace RoadCrossGame {

class Girl final : public GameItem {
  OSTRAK_OBJECT(Girl)

 public:
  // Fraction per second of the remaining turn.
  static constexpr float ROTATE_RATE = 10;

  // The model, turned to face where she looks.
  engine::Ref<engine::Transform> display;
  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::ParticleSystem> pHeart;
  glm::quat nextRotation{1, 0, 0, 0};

  void Awake() override;
  void UpdateGame(float dt) override;

  void LookAt(const glm::vec3& target);
  // Takes the item into her right hand, keeping its local placement, and is delighted.
  void TriggerReceiveItem(engine::SceneObject* item);
};

}  // namespace RoadCrossGame
