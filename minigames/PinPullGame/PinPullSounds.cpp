/*
 * Picks one of the given sounds by a random index and hands it to the sound system.
 */
#include "minigames/PinPullGame/PinPullSounds.h"

#include "audio/SoundSystem.h"
#include "engine/core/Random.h"

namespace PinPullGame::V2 {

void PlayOneOf(std::initializer_list<SoundIDs> sounds) {
  if (sounds.size() == 0) return;
  SoundSystem* sound = SoundSystem::Instance();
  if (!sound) return;
  // The upper bound must be exclusive, or the pick could point past the last sound.
  const int pick = engine::Random::Range(0, static_cast<int>(sounds.size()));
  sound->PlaySFX(*(sounds.begin() + pick));
}

}  // namespace PinPullGame::V2
