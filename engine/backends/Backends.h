#pragma once
// The platform back ends a run opens: the window with its context and the audio device. The
// desktop build's come from SDL (sdl/); headless runs use none of them (the null graphics device
// and null/NullAudioBackend instead). A phone port replaces this folder's sdl/ half.
#include <memory>
#include <string>

#include "engine/backends/AudioBackend.h"
#include "engine/backends/PlatformWindow.h"
#include "engine/core/Expected.h"

namespace engine {

// The window, or the reason no window with an OpenGL 3.3 context can open.
Expected<std::unique_ptr<PlatformWindow>> OpenPlatformWindow(const std::string& title);

namespace audio {
// The device, or the reason none can be opened.
Expected<std::unique_ptr<AudioBackend>> OpenAudioDevice(VoiceMixer& mixer);
}  // namespace audio

}  // namespace engine
