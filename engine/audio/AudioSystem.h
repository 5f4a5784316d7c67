#pragma once
// The audio back end of the frame loop. Creating it adds it to the world and makes it the one
// audio sources play through. With a device (window mode) the platform's device mixes in real
// time; with none (headless, or when no device opens) voices move on by the frame time, so a sound
// lasts exactly its length on the game's own clock. Each frame it lets go of finished voices and, after the
// frame's code has run, hands every source's volume, pitch and mixer level to its voices.
#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.h"
#include "engine/backends/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace engine {
class World;
}

namespace engine::audio {

class AudioSource;

enum class AudioOutput { Device, None };

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem(World& world, AudioOutput output);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();
  AudioBackend& backend() { return *backend_; }
  VoiceMixer& mixer() { return mixer_; }

  void BeginFrame() override;
  void EndFrame() override;

  // --- used by AudioSource ---
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void Start(std::shared_ptr<Voice> voice);

 private:
  World& world_;
  VoiceMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine::audio
