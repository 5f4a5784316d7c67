// The music is written on the sequencer's beat grid. Loops are rendered with their tails folded
// back to the start, and their tempos give a whole number of samples per beat, so they join
// without a seam.
#include "tools/soundgen/MusicSounds.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Sequencer.h"
#include "tools/soundgen/Speakers.h"

namespace SoundGen {
namespace {

// Key 0 doubles as the silence marker, so Line can never play that key. Lists built without Line,
// such as TuneShakers, may still use it.
constexpr int REST = 0;

// The voicings are inversions that stay within keys 55 to 67, so the harmony moves in small steps:
// A_MINOR 57, 60, 64 to F_MAJOR 57, 60, 65 shifts one note by a semitone. The lowest voicing note
// is therefore not always the chord's root; take that from `root`.
struct Chord {
  int root;                    // bass key
  std::array<int, 3> voicing;  // the triad around middle C
};

constexpr Chord C_MAJOR{48, {60, 64, 67}};
constexpr Chord A_MINOR{45, {57, 60, 64}};
constexpr Chord F_MAJOR{41, {57, 60, 65}};
constexpr Chord G_MAJOR{43, {55, 59, 62}};
constexpr Chord E_MINOR{40, {55, 59, 64}};
constexpr Chord D_MINOR{38, {57, 62, 65}};

// Consecutive notes from `startBeat`, each given as key and length; REST keeps silent.
std::vector<Note> Line(double startBeat, std::initializer_list<std::pair<int, double>> keysAndBeats,
                       float velocity = 1.0f) {
  std::vector<Note> notes;
  double beat = startBeat;
  for (const auto& [key, beats] : keysAndBeats) {
    if (key != REST) {
      notes.push_back({beat, beats, key, velocity});
    }
    // Rests advance the beat as well, so what follows keeps its place. {{74, 3}, {REST, 1}} from
    // beat 12 gives one note at 12 and leaves beat 15 silent.
    beat += beats;
  }
  return notes;
}

// `more` must be a different vector from `notes`, because insert may not read from the vector it
// is growing.
void Extend(std::vector<Note>& notes, const std::vector<Note>& more) {
  notes.insert(notes.end(), more.begin(), more.end());
}

// --- Background tune: 16 bars in C major at 105 beats a minute (25200 samples a beat). ---

constexpr double TUNE_TEMPO = 105.0;
// Bars are four beats long, a 4.0 written out in the part builders and in BackgroundTune. A larger
// bar count needs more chords too: entries left out of TUNE_CHORDS would be filled with key 0.
constexpr int TUNE_BARS = 16;
constexpr std::array<Chord, TUNE_BARS> TUNE_CHORDS{C_MAJOR, A_MINOR, F_MAJOR, G_MAJOR,  //
                                                   C_MAJOR, A_MINOR, F_MAJOR, G_MAJOR,  //
                                                   F_MAJOR, G_MAJOR, E_MINOR, A_MINOR,  //
                                                   D_MINOR, G_MAJOR, C_MAJOR, G_MAJOR};

// The first half's tune on the flute; the answer in the second half moves to the bell, which
// keeps the loop from wearing on the ear.
std::vector<Note> TuneMelodyFirstHalf() {
  std::vector<Note> notes;
  Extend(notes, Line(0, {{67, 1}, {72, 1}, {76, 1.5}, {74, 0.5}}));
  Extend(notes, Line(4, {{72, 1}, {69, 1}, {72, 2}}));
  Extend(notes, Line(8, {{69, 1}, {72, 1}, {77, 1.5}, {76, 0.5}}));
  Extend(notes, Line(12, {{74, 3}, {REST, 1}}));
  Extend(notes, Line(16, {{67, 1}, {72, 1}, {76, 1}, {79, 1}}));
  Extend(notes, Line(20, {{81, 1.5}, {79, 0.5}, {76, 2}}));
  Extend(notes, Line(24, {{77, 1}, {76, 1}, {74, 1}, {72, 1}}));
  Extend(notes, Line(28, {{74, 2}, {71, 1}, {67, 1}}));
  return notes;
}

// Covers beats 32 to 64, picking up where the first half stops. The last note ends exactly on the
// loop point, and whatever rings on is folded over the opening bar.
std::vector<Note> TuneMelodySecondHalf() {
  std::vector<Note> notes;
  Extend(notes, Line(32, {{69, 0.5}, {72, 0.5}, {77, 1}, {77, 1}, {76, 1}}));
  Extend(notes, Line(36, {{74, 0.5}, {76, 0.5}, {74, 1}, {71, 2}}));
  Extend(notes, Line(40, {{67, 0.5}, {71, 0.5}, {76, 1}, {76, 1}, {74, 1}}));
  Extend(notes, Line(44, {{72, 1}, {76, 1}, {81, 2}}));
  Extend(notes, Line(48, {{77, 1}, {76, 1}, {74, 1}, {69, 1}}));
  Extend(notes, Line(52, {{71, 1}, {74, 1}, {79, 2}}));
  Extend(notes, Line(56, {{76, 1}, {74, 1}, {72, 2}}));
  Extend(notes, Line(60, {{74, 1.5}, {76, 0.5}, {74, 1}, {71, 1}}));
  return notes;
}

// Rolling eighths over each chord, the first of each bar leaning a little.
std::vector<Note> TuneArpeggios() {
  std::vector<Note> notes;
  for (int bar = 0; bar < TUNE_BARS; ++bar) {
    const auto& v = TUNE_CHORDS[static_cast<std::size_t>(bar)].voicing;
    const std::array<int, 8> pattern{v[0], v[1], v[2], v[1], v[0] + 12, v[2], v[1], v[2]};
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      notes.push_back({bar * 4.0 + static_cast<double>(step) * 0.5, 0.5, pattern[step], step == 0 ? 0.9f : 0.6f});
    }
  }
  return notes;
}

// Builds each bar from the root, its fifth (7 semitones up) and its octave (12 up). C_MAJOR plays
// 48 at beats 0 and 1.5, 55 at beat 2 and 60 at beat 3.5, the short notes leading into the long
// ones.
std::vector<Note> TuneBass() {
  std::vector<Note> notes;
  for (int bar = 0; bar < TUNE_BARS; ++bar) {
    const int root = TUNE_CHORDS[static_cast<std::size_t>(bar)].root;
    Extend(notes, {{bar * 4.0, 1.5, root, 1.0f},
                   {bar * 4.0 + 1.5, 0.5, root, 0.6f},
                   {bar * 4.0 + 2.0, 1.5, root + 7, 0.8f},
                   {bar * 4.0 + 3.5, 0.5, root + 12, 0.6f}});
  }
  return notes;
}

std::vector<Note> TunePads() {
  std::vector<Note> notes;
  for (int bar = 0; bar < TUNE_BARS; ++bar) {
    for (int key : TUNE_CHORDS[static_cast<std::size_t>(bar)].voicing) {
      // Dropped an octave to sit under the arpeggios, so C_MAJOR sounds as 48, 52, 55. Holding 3.8
      // of the 4 beats releases the keys about 0.11 s before the next chord enters.
      notes.push_back({bar * 4.0, 3.8, key - 12, 0.5f});
    }
  }
  return notes;
}

std::vector<Note> TuneKicks() {
  std::vector<Note> notes;
  for (int bar = 0; bar < TUNE_BARS; ++bar) {
    Extend(notes, {{bar * 4.0, 0.5, 36, 0.8f}, {bar * 4.0 + 2.0, 0.5, 36, 0.6f}});
  }
  return notes;
}

// Odd eighths fall between the beats and are twice as loud, which gives the off-beat lilt. The
// notes are pushed directly with key 0; sent through Line they would be dropped as rests.
std::vector<Note> TuneShakers() {
  std::vector<Note> notes;
  for (int eighth = 0; eighth < TUNE_BARS * 8; ++eighth) {
    notes.push_back({eighth * 0.5, 0.25, 0, eighth % 2 == 1 ? 0.6f : 0.3f});
  }
  return notes;
}

// --- Serenade: a man sings "la la" to his ukulele, 16 beats at 84 beats a minute. ---

constexpr double SERENADE_TEMPO = 84.0;  // 31500 samples a beat
constexpr std::array<Chord, 8> SERENADE_CHORDS{C_MAJOR, A_MINOR, F_MAJOR, G_MAJOR, C_MAJOR, A_MINOR, F_MAJOR, G_MAJOR};

Signal SungLa(const NoteEvent& note) {
  // The extra 0.08 s lets a syllable run on under the next one, so the line sounds sung rather
  // than cut into pieces.
  const double seconds = note.seconds + 0.08;
  // The voice takes its pitch as a multiple of the singer's own, so the note's frequency is
  // divided by MAN.pitch. The scoop starts at 0.97 of the target, roughly half a semitone flat,
  // and arrives after 0.05 s.
  const double ratio = note.frequency / MAN.pitch;
  // Singers scoop a little into each note.
  VoiceSettings voice = Utterance(MAN, seconds, {{0.0, ratio * 0.97}, {0.05, ratio}}, note.seed);
  voice.vowels = {{0.0, Vowel::LL}, {0.05, Vowel::LL}, {0.09, Vowel::AH}};
  voice.vibratoDepth = 0.014;
  // Loudness is held back during the "l" and is full by 0.06 s, as the mouth opens to "ah". The
  // points stay in time order only while note.seconds is above 0.07; the shortest note here, half
  // a beat, lasts about 0.36 s.
  voice.voicing = Curve({{0.0, 0.0}, {0.02, 0.45}, {0.06, 1.0}, {seconds - 0.09, 0.8}, {seconds, 0.0}});
  Signal out = RenderVoice(voice);
  for (float& sample : out) {
    // The sequencer applies only the part's gain, so an instrument has to apply the note's
    // velocity itself.
    sample *= note.velocity;
  }
  return out;
}

std::vector<Note> SerenadeStrums() {
  constexpr double stringGapBeats = 0.017;  // a downstroke reaches each string a moment later
  std::vector<Note> notes;
  for (std::size_t chord = 0; chord < SERENADE_CHORDS.size(); ++chord) {
    const auto& v = SERENADE_CHORDS[chord].voicing;
    const std::array<int, 4> strings{v[0], v[1], v[2], v[0] + 12};
    for (int stroke = 0; stroke < 2; ++stroke) {
      const double beat = static_cast<double>(chord) * 2.0 + stroke;
      for (std::size_t s = 0; s < strings.size(); ++s) {
        notes.push_back({beat + static_cast<double>(s) * stringGapBeats, 0.9, strings[s], stroke == 0 ? 0.8f : 0.55f});
      }
    }
  }
  return notes;
}

// Phrases of two beats, each over one chord of SERENADE_CHORDS. The closing half-beat rest, about
// 0.36 s, outlasts the 0.08 s that SungLa adds, so the singer is silent before the loop restarts.
std::vector<Note> SerenadeMelody() {
  std::vector<Note> notes;
  Extend(notes, Line(0, {{55, 0.5}, {60, 0.5}, {64, 1}}));
  Extend(notes, Line(2, {{62, 0.5}, {60, 0.5}, {57, 1}}));
  Extend(notes, Line(4, {{57, 0.5}, {60, 0.5}, {65, 1}}));
  Extend(notes, Line(6, {{64, 0.5}, {62, 0.5}, {59, 0.5}, {REST, 0.5}}));
  Extend(notes, Line(8, {{60, 0.5}, {64, 0.5}, {67, 1}}));
  Extend(notes, Line(10, {{64, 0.5}, {60, 0.5}, {57, 1}}));
  Extend(notes, Line(12, {{65, 0.5}, {64, 0.5}, {62, 0.5}, {60, 0.5}}));
  Extend(notes, Line(14, {{59, 1.5}, {REST, 0.5}}));
  return notes;
}

// A soft rising shimmer of air, under the logo's first notes.
Signal Shimmer(double seconds, std::uint64_t seed) {
  Signal out = Filtered(WhiteNoise(seconds, seed), FilterMode::BAND_PASS,
                        Curve({{0.0, 2000.0}, {seconds, 9000.0}}, Curve::Shape::EXPONENTIAL), 3.0);
  // The swell peaks at four fifths of its length and then drops quickly. The 0.5 s used by
  // SonicBrand puts that peak at 0.4 s, just ahead of the chord at 0.45 s.
  ApplyGain(out, Curve({{0.0, 0.0}, {seconds * 0.8, 1.0}, {seconds, 0.0}}));
  return out;
}

}  // namespace

// The loop is 64 beats of 25200 samples, 1612800 in all. The melody parts have twice the gain of
// the backing or nearly so; only these ratios matter, since RenderSound rescales the finished mix.
Signal BackgroundTune() {
  return RenderArrangement({.beatsPerMinute = TUNE_TEMPO,
                            .lengthBeats = TUNE_BARS * 4.0,
                            .loop = true,
                            .parts = {{Flute, TuneMelodyFirstHalf(), 0.9f},
                                      {Bell, TuneMelodySecondHalf(), 0.9f},
                                      {Marimba, TuneArpeggios(), 0.45f},
                                      {Bass, TuneBass(), 0.5f},
                                      {Pad, TunePads(), 0.35f},
                                      {Kick, TuneKicks(), 0.4f},
                                      {Shaker, TuneShakers(), 0.45f}}});
}

// 16 beats of 31500 samples make 504000, about 11.4 s. A note placed past beat 16 would not
// lengthen the loop but wrap round onto its start.
Signal SerenadeLoop() {
  return RenderArrangement({.beatsPerMinute = SERENADE_TEMPO,
                            .lengthBeats = 16.0,
                            .loop = true,
                            .parts = {{SungLa, SerenadeMelody(), 1.0f}, {Ukulele, SerenadeStrums(), 0.3f}}});
}

Signal SonicBrand() {
  // Three rising chimes opening onto a bright C major chord, with a glint on top.
  Signal out = RenderArrangement(
      {.beatsPerMinute = 120.0,
       .loop = false,
       .parts = {
           {Bell,
            {{0.0, 0.3, 79},
             {0.3, 0.3, 84},
             {0.6, 0.3, 88},
             {0.9, 1.5, 91},
             {0.9, 1.5, 84, 0.7f},
             {0.9, 1.5, 88, 0.7f}},
            1.0f},
           {Marimba, {{0.0, 0.3, 67}, {0.3, 0.3, 72}, {0.6, 0.3, 76}, {0.9, 0.5, 60}}, 0.6f},
           {Pad, {{0.9, 1.3, 60}, {0.9, 1.3, 64}, {0.9, 1.3, 67}, {0.9, 1.3, 72}}, 0.8f},
           {Kick, {{0.9, 0.5, 36, 0.5f}}, 1.0f},
           {Sparkle, {{1.0, 0.2, 103}, {1.15, 0.2, 108, 0.8f}, {1.3, 0.2, 100, 0.6f}, {1.5, 0.2, 105, 0.5f}}, 1.0f}}});
  MixInto(out, Shimmer(0.5, 11), 0.0, 0.12f);
  Trim(out, 1.9, 0.5);
  return out;
}

Signal LevelCompletedJingle() {
  // "Ta-da-da-daa, da-daaa!" over a kick, landing on ringing bells.
  Signal out = RenderArrangement(
      {.beatsPerMinute = 140.0,
       .loop = false,
       .parts = {
           {ChipLead,
            {{0.0, 0.22, 67}, {0.25, 0.22, 72}, {0.5, 0.22, 76}, {0.75, 0.45, 79}, {1.25, 0.22, 76}, {1.5, 1.4, 79}},
            1.0f},
           {Marimba,
            {{0.0, 0.25, 67}, {0.25, 0.25, 72}, {0.5, 0.25, 76}, {0.75, 0.5, 79}, {1.25, 0.25, 76}, {1.5, 0.5, 84}},
            0.7f},
           {Bell, {{1.5, 1.0, 84}, {1.5, 1.0, 88, 0.8f}, {1.5, 1.0, 91, 0.7f}}, 0.8f},
           {Pad, {{1.5, 1.3, 48}, {1.5, 1.3, 55}, {1.5, 1.3, 64}}, 0.8f},
           {Kick, {{0.0, 0.5, 36, 0.6f}, {0.75, 0.5, 36, 0.6f}, {1.5, 0.5, 36, 0.9f}}, 1.0f},
           {Sparkle, {{1.6, 0.2, 103}, {1.8, 0.2, 108, 0.7f}, {2.05, 0.2, 105, 0.5f}}, 1.0f}}});
  Trim(out, 1.9, 0.45);
  return out;
}

// The bass doubles the horn two octaves down, 62 over 38 to 59 over 35, so a change to one line
// needs the same change in the other. The last note is held from about 1.02 s to 1.68 s, just into
// the fade that starts at 1.6 s.
Signal LevelFailedJingle() {
  // The sad trombone, kept gentle: four muted notes stepping down, the last one wobbling.
  Signal out = RenderArrangement(
      {.beatsPerMinute = 132.0,
       .loop = false,
       .parts = {{MutedHorn, {{0.0, 0.6, 62}, {0.75, 0.6, 61}, {1.5, 0.6, 60}, {2.25, 1.45, 59}}, 1.0f},
                 {Bass, {{0.0, 0.6, 38}, {0.75, 0.6, 37}, {1.5, 0.6, 36}, {2.25, 1.45, 35}}, 0.5f}}});
  Trim(out, 1.9, 0.3);
  return out;
}

}  // namespace SoundGen
