/*
 * Plays the sound at a random index; an empty list returns early, since it has no element to pick.
 */
#include "gameplay/RandomSound.h"

#include "audio/SoundSystem.h"
#include "engine/core/Random.h"

void PlayOneOf(std::initializer_list<SoundIDs> sounds) {
  if (sounds.size() == 0) return;
  SoundSystem* sound = SoundSystem::Instance();
  if (!sound) return;
  const int pick = engine::Random::Range(0, static_cast<int>(sounds.size()));
  sound->PlaySFX(*(sounds.begin() + pick));
}
