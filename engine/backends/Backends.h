#pragma once
// The platform back ends a run opens: the window with its context and the audio device. The
// desktop build's come from SDL (sdl/); headless runs use none of them (the null graphics device
// and null/NullAudioBackend instead). A phone port replaces this folder's sdl/ half.
#include <memory>
#include <string>

#include "engine/backends/AudioBackend.h"
#include "engine/backends/PlatformWindow.h"

namespace engine {

// None, with the reason, when no window with an OpenGL 3.3 context can open.
std::unique_ptr<PlatformWindow> OpenPlatformWindow(const std::string& title, std::string& error);

namespace audio {
// None, with the reason, when no device can be opened.
std::unique_ptr<AudioBackend> OpenAudioDevice(VoiceMixer& mixer, std::string& error);
}  // namespace audio

}  // namespace engine
