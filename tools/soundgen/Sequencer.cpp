/*
 * Each note is played by its part's instrument, then mixed into one signal at its beat.
 */
#include "tools/soundgen/Sequencer.h"

#include <cmath>

namespace SoundGen {

// Key 69 gives 440 Hz and twelve keys double it, so 81 gives 880.
double KeyToFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

double SecondsPerBeat(double beatsPerMinute) { return 60.0 / beatsPerMinute; }

Signal RenderArrangement(const Arrangement& arrangement) {
  const double beatSeconds = SecondsPerBeat(arrangement.beatsPerMinute);
  Signal out(arrangement.loop ? SampleCount(arrangement.lengthBeats * beatSeconds) : 0, 0.0f);
  std::uint64_t seed = 1;
  for (const Part& part : arrangement.parts) {
    for (const Note& note : part.notes) {
      // The seed counts on across parts, so inserting a note shifts the seed of every later one.
      const Signal sound = part.instrument({KeyToFrequency(note.key), note.beats * beatSeconds, note.velocity, seed++});
      const double startSeconds = note.beat * beatSeconds;
      if (arrangement.loop) {
        MixIntoLoop(out, sound, SampleCount(startSeconds), part.gain);
      } else {
        MixInto(out, sound, startSeconds, part.gain);
      }
    }
  }
  return out;
}

}  // namespace SoundGen
