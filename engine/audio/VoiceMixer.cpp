/*
 * Holds the list of voices and moves them on in one of two ways: Render while producing samples,
 * or Advance by time alone. Both skip paused and finished voices and only mark the ones that end;
 * RemoveFinished erases them later. No lock is taken here, so callers sharing the mixer with a
 * device thread must hold the back end's.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine::audio {
namespace {

// Moves a voice on by some frames of its clip; it finishes at the end unless it loops.
void Move(Voice& voice, double frames) {
  const double length = voice.clip->samples();
  voice.position += frames;
  if (voice.position < length) return;
  if (voice.loop && length > 0) {
    // Keeps the overshoot so loops stay in time: with length 100, moving from 99.5 by 1.5 lands on
    // 1, not 0.
    voice.position = std::fmod(voice.position, length);
  } else {
    voice.position = length;
    voice.finished = true;
  }
}

bool Audible(const Voice& voice) { return voice.clip && !voice.paused && !voice.finished; }

}  // namespace

void VoiceMixer::Add(std::shared_ptr<Voice> voice) {
  if (voice) voices_.push_back(std::move(voice));
}

void VoiceMixer::Render(float* out, int frames, int outputRate) {
  for (const auto& shared : voices_) {
    Voice& voice = *shared;
    if (!Audible(voice)) continue;
    const AudioClip& clip = *voice.clip;
    const int length = clip.samples();
    if (length == 0) {
      voice.finished = true;
      continue;
    }
    const int channels = clip.channels();
    const float* data = clip.data().data();
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz device steps by 0.5,
    // so every second output frame is interpolated.
    const double step = static_cast<double>(clip.frequency()) * std::max(voice.pitch, 0.f) / outputRate;
    for (int i = 0; i < frames && !voice.finished; ++i) {
      const int index = static_cast<int>(voice.position);
      const float blend = static_cast<float>(voice.position - index);
      // The next frame wraps round a loop and holds at the end of a one-shot.
      const int next = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
      for (int side = 0; side < 2; ++side) {
        const int channel = std::min(side, channels - 1);
        const float a = data[index * channels + channel];
        const float b = data[next * channels + channel];
        out[2 * i + side] += (a + (b - a) * blend) * voice.gain;
      }
      Move(voice, step);
    }
  }
  // Clamping waits until all voices are summed; doing it per voice would distort sounds that
  // partly cancel out.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void VoiceMixer::Advance(double seconds) {
  for (const auto& voice : voices_)
    if (Audible(*voice)) Move(*voice, seconds * voice->clip->frequency() * std::max(voice->pitch, 0.f));
}

void VoiceMixer::RemoveFinished() {
  std::erase_if(voices_, [](const std::shared_ptr<Voice>& voice) { return voice->finished; });
}

}  // namespace engine::audio
