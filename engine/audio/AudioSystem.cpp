/*
 * Joins the voice mixer to an output and to the world's frame loop. At each frame's start the back
 * end moves time on and finished voices are dropped; at its end registered sources update their
 * voices. Each of these steps, and adding a voice, holds the back end's lock, since a device may
 * be mixing on another thread.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/Backends.h"
#include "engine/backends/null/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(World& world, AudioOutput output) : world_(world) {
  if (output == AudioOutput::Device) {
    if (auto device = OpenAudioDevice(mixer_))
      backend_ = std::move(device).value();
    else
      LogSink::Write(LogSeverity::Warning, device.error() + "; playing without sound");
  }
  // From here on backend_ is never null until the destructor resets it.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>(mixer_);
  current = this;
  world.AddSystem(this);
  // Picks up sources that became active before this system existed.
  for (AudioSource* source : world.FindObjectsOfType<AudioSource>())
    if (source->isActiveAndEnabled()) Register(*source);
}

AudioSystem::~AudioSystem() {
  world_.RemoveSystem(this);
  // The device stops before the voices it reads go.
  backend_.reset();
  // Sources may outlive the system, so each is told it is no longer registered.
  for (AudioSource* source : sources_) source->Detach();
  if (current == this) current = nullptr;
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::BeginFrame() {
  AudioLock lock(backend_.get());
  backend_->Update(Time::unscaledDeltaTime());
  // Runs after Update, so a voice that ends in this step goes in the same frame.
  mixer_.RemoveFinished();
}

void AudioSystem::EndFrame() {
  AudioLock lock(backend_.get());
  for (AudioSource* source : sources_) source->SyncVoices();
}

// Adding a source twice has no effect.
void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Start(std::shared_ptr<Voice> voice) {
  // Decoded here, on the main thread and outside the lock, so the device never waits for it.
  if (backend_->mixesSamples() && voice->clip) voice->clip->LoadSamples();
  AudioLock lock(backend_.get());
  mixer_.Add(std::move(voice));
}

}  // namespace engine::audio
