#pragma once
// The player's sound settings, kept in the preference store as JSON under "AUDIO_SETTING" with
// exactly these members in this order. Volumes run from 0 to 1.
#include "engine/core/Reflection.h"

struct AudioSetting {
  OSTRAK_RECORD(AudioSetting)

  float sfxVolume = 1;
  float musicVolume = 1;
  float ambVolume = 1;
  bool musicEnabled = true;
  bool sfxEnabled = true;
  bool ambEnabled = true;
};
