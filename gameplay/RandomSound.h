#pragma once
// Characters voice their moments with one of a few takes picked at random, so repeats do not grate.
#include <initializer_list>

#include "audio/SoundIDs.h"

// Plays one of the sounds as an effect; nothing without a sound system.
void PlayOneOf(std::initializer_list<SoundIDs> sounds);
