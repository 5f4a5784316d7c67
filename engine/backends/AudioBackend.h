#pragma once
// Where mixed sound goes: a device that pulls it in real time, or nowhere (headless runs and
// machines without sound), in which case time alone moves the voices on.
#include <string>

namespace engine::audio {

class VoiceMixer;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Held while the main thread changes voices the device may be reading.
  virtual void Lock() {}
  virtual void Unlock() {}
  // Once per frame with the frame's real duration.
  virtual void Update(double /*seconds*/) {}
  virtual std::string name() const = 0;
  // Whether voices are mixed into samples (so clips need their samples decoded).
  virtual bool mixesSamples() const = 0;
};

class AudioLock {
 public:
  explicit AudioLock(AudioBackend* backend) : backend_(backend) {
    if (backend_) backend_->Lock();
  }
  ~AudioLock() {
    if (backend_) backend_->Unlock();
  }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  AudioBackend* backend_;
};

}  // namespace engine::audio
