/*
 * Registers the sound settings' members by name, volumes first and then switches; SoundSystem
 * reads and writes the record as JSON text.
 */
#include "audio/AudioSetting.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(AudioSetting, "AudioSetting") {
  type.Field("sfxVolume", &AudioSetting::sfxVolume);
  type.Field("musicVolume", &AudioSetting::musicVolume);
  type.Field("ambVolume", &AudioSetting::ambVolume);
  type.Field("musicEnabled", &AudioSetting::musicEnabled);
  type.Field("sfxEnabled", &AudioSetting::sfxEnabled);
  type.Field("ambEnabled", &AudioSetting::ambEnabled);
}
