/*
 * Ties two platform entry points to their SDL classes by forwarding to each class's Open; a failed
 * Expected passes through to the caller unchanged.
 */
#include "engine/backends/Backends.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace engine {

Expected<std::unique_ptr<PlatformWindow>> OpenPlatformWindow(const std::string& title) {
  return SdlWindow::Open(title);
}

namespace audio {
Expected<std::unique_ptr<AudioBackend>> OpenAudioDevice(VoiceMixer& mixer) { return SdlAudioBackend::Open(mixer); }
}  // namespace audio

}  // namespace engine
