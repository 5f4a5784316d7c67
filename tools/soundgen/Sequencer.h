#pragma once
// A tiny sequencer: parts of notes on a beat grid, each played by an instrument, mixed into one
// signal. A looping arrangement folds every tail that rings past the end back onto the start, so
// the loop joins without a seam.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

struct Note {
  double beat;   // start, in beats from the top
  double beats;  // held length
  int key;       // MIDI key, 60 is middle C
  float velocity = 1.0f;
};

// What an instrument is asked to play. The seed differs from note to note, so noisy instruments
// never repeat the very same hit.
struct NoteEvent {
  double frequency;
  double seconds;
  float velocity;
  std::uint64_t seed;
};

// Returns the sound of one note, including any ringing after `seconds`.
using Instrument = std::function<Signal(const NoteEvent&)>;

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
  float gain = 1.0f;
};

struct Arrangement {
  double beatsPerMinute = 120.0;
  double lengthBeats = 16.0;  // the loop length; ignored for one-shots, which last as they ring
  bool loop = false;
  std::vector<Part> parts;
};

double KeyToFrequency(int key);
double SecondsPerBeat(double beatsPerMinute);

Signal RenderArrangement(const Arrangement& arrangement);

}  // namespace SoundGen
