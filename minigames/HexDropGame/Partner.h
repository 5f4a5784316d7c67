#pragma once
// The cast character beside the stack who follows the hexagon's fate: waves at every tap, cheers
// with hearts when it comes to rest on the target, and is sad when it is lost. Voices follow the
// model: a man's or a woman's.
#include "engine/core/Object.h"
#include "minigames/HexDropGame/GameItem.h"

class CharacterModel;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace HexDropGame {

class Partner final : public GameItem {
  OSTRAK_OBJECT(Partner)

 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> pHeart;
  // The model's root, found on the animator's object.
  engine::Ref<CharacterModel> characterHandler;

  void Awake() override;

  void TriggerWave();
  void TriggerWin();
  void TriggerLose();

 private:
  bool IsMale() const;
};

}  // namespace HexDropGame
