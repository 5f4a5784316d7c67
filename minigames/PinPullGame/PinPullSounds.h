#pragma once
// The pin-pulling characters voice their moments with one of a few takes, so repeats do not grate.
#include <initializer_list>

#include "audio/SoundIDs.h"

namespace PinPullGame::V2 {

// Plays one of the sounds, picked at random; nothing without a sound system.
void PlayOneOf(std::initializer_list<SoundIDs> sounds);

}  // namespace PinPullGame::V2
