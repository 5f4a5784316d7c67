/*
 * With no device pulling samples, the frame's duration alone drives the mixer.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/VoiceMixer.h"

namespace engine::audio {

void NullAudioBackend::Update(double seconds) { mixer_.Advance(seconds); }

}  // namespace engine::audio
