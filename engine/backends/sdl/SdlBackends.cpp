#include "engine/backends/Backends.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace engine {

std::unique_ptr<PlatformWindow> OpenPlatformWindow(const std::string& title, std::string& error) {
  return SdlWindow::Open(title, error);
}

namespace audio {
std::unique_ptr<AudioBackend> OpenAudioDevice(VoiceMixer& mixer, std::string& error) {
  return SdlAudioBackend::Open(mixer, error);
}
}  // namespace audio

}  // namespace engine
