#include "audio/OtherAudio.h"

// The sound system's one question to the platform. The native bridge answers no on this system:
// the game never yields to other players.
bool IsOtherAudioPlaying() { return false; }
