#pragma once
// The serenading man: sings (with a looping song ambience) while his stops please her, takes the
// slap when they do not, and cheers when her heart is won.
#include "engine/core/Object.h"
#include "minigames/SOSGame/GameItem.h"

class CharacterModel;

namespace engine {
class Animator;
namespace audio {
class AudioSource;
}
}  // namespace engine

namespace SOSGame {

class Guy final : public GameItem {
  OSTRAK_OBJECT(Guy)

 public:
  enum class STATE { NONE = 0, IDLE = 1, SINGING = 2, SLAPPED = 3, WIN = 4 };

  // Triggers "idle", "sing", "slapped", "win".
  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::audio::AudioSource> singAmb;
  STATE state = STATE::NONE;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;
  void OnDestroy() override;

  // Runs the new state's entry effects; nothing when the state is unchanged.
  void SetState(STATE newState);
  // Her hand has landed: he reels and cries out, even when the last stop had him slapped already.
  void GetSlapped();

 private:
  void Trigger(const char* name);
  void StartSinging();
  // The ambience plays on the sound system's own players, so it outlives the level unless stopped.
  void StopSinging();
};

}  // namespace SOSGame
