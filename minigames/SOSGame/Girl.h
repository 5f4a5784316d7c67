#pragma once
// The woman being serenaded: listens happily to a good stop, slaps him for a bad one (her clip
// says when the hand lands and when the slap is over), and cheers when the bar is full.
#include <functional>

#include "engine/core/Object.h"
#include "minigames/SOSGame/GameItem.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
}

namespace SOSGame {

class Girl final : public GameItem {
  OSTRAK_OBJECT(Girl)

 public:
  enum class STATE { IDLE = 0, SLAP = 1, LISTENING = 2, WIN = 3 };

  // Triggers "idle", "slap", "win".
  engine::Ref<engine::Animator> animator;
  engine::Ref<HumanAnimationCatcher> catcher;
  engine::Ref<CharacterModel> characterHandler;
  STATE state = STATE::IDLE;
  // Set by the game: her hand has landed on his cheek.
  std::function<void()> onSlapHit;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;

  void SetState(STATE newState);
  // A good stop: a happy sound, and she listens.
  void Listen();
  // A bad stop: an angry sound, and she slaps him.
  void GetAngry();

 private:
  void Trigger(const char* name);
  void Subscribe(bool subscribe);
};

}  // namespace SOSGame
