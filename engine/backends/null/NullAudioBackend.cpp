/*
 * Passes each frame's duration to the mixer, which advances the voices.
 */
#include "engine/backends/null/NullAudioBackend.h"

#include "engine/audio/VoiceMixer.h"

namespace engine::audio {

void NullAudioBackend::Update(double seconds) { mixer_.Advance(seconds); }

}  // namespace engine::audio
