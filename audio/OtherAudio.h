#pragma once
// Whether another application is playing audio right now, as the native bridge reports it.
bool IsOtherAudioPlaying();
