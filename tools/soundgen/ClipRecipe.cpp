/*
 * Turns a JSON recipe into a ClipSet and renders single clips from it. ReadClipSet loads the text
 * and hands it to ParseClipSet, which reads the set's folder and tempo, then the "tones" and then
 * the "clips", each falling back on values from the level above. A Place travels down with the
 * JSON value being read, so that a fault at any depth is thrown as a RecipeError saying where it
 * lies. Member names are checked before values are read, which turns a misspelt optional member
 * into an error instead of a silent default.
 */
#include "tools/soundgen/ClipRecipe.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/SoundRecipes.h"

namespace SoundGen {
namespace {

using Json = nlohmann::json;

// The keys are the names recipes may use. The map keeps them sorted, so the error message in
// InstrumentNamed lists them alphabetically.
const std::map<std::string, Signal (*)(const NoteEvent&), std::less<>>& InstrumentsByName() {
  static const std::map<std::string, Signal (*)(const NoteEvent&), std::less<>> instruments = {
      {"Bell", Bell},       {"Marimba", Marimba}, {"Flute", Flute},         {"Bass", Bass},
      {"Ukulele", Ukulele}, {"Pad", Pad},         {"MutedHorn", MutedHorn}, {"ChipLead", ChipLead},
      {"Kick", Kick},       {"Shaker", Shaker},   {"Sparkle", Sparkle}};
  return instruments;
}

// Where in the recipe a value sits, for messages: "WriteSong_1.json: clips[2].parts[0]".
class Place {
 public:
  explicit Place(std::string text) : text_(std::move(text)) {}
  // The root place ends in a space, so its members get no dot: "x.json: " leads to "x.json:
  // clips", and from there to "x.json: clips[0].file". The text must not be empty, since back() is
  // called on it.
  Place Member(std::string_view name) const {
    return Place(text_ + (text_.back() == ' ' ? "" : ".") + std::string(name));
  }
  Place Item(std::size_t index) const { return Place(text_ + "[" + std::to_string(index) + "]"); }
  [[noreturn]] void Fail(const std::string& fault) const {
    // Strips the root's trailing ": ", so a fault in the recipe as a whole reads "x.json: fault"
    // and not "x.json: : fault".
    std::string where = text_;
    while (!where.empty() && (where.back() == ' ' || where.back() == ':')) where.pop_back();
    throw RecipeError(where + ": " + fault);
  }

 private:
  std::string text_;
};

// Also serves as the type check: readers call it first, so their later lookups by name work on an
// object.
void OnlyMembers(const Json& object, const Place& place, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) place.Fail("expected an object");
  for (const auto& [name, value] : object.items()) {
    bool known = false;
    for (std::string_view candidate : allowed) known |= candidate == name;
    if (!known) place.Fail("unknown member \"" + name + "\"");
  }
}

// An absent member yields `fallback` without a range check; the limits, both inclusive, apply to
// written values.
double Number(const Json& object, std::string_view name, const Place& place, double fallback, double low, double high) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (!it->is_number()) place.Member(name).Fail("expected a number");
  const double value = it->get<double>();
  // Written as a negated test so that NaN, for which both comparisons are false, would be refused
  // as well.
  if (!(value >= low && value <= high)) {
    std::ostringstream range;
    range << "must lie between " << low << " and " << high;
    place.Member(name).Fail(range.str());
  }
  return value;
}

// The reference points into `object`, which must outlive its use.
const Json& Required(const Json& object, std::string_view name, const Place& place) {
  const auto it = object.find(name);
  if (it == object.end()) place.Fail("missing \"" + std::string(name) + "\"");
  return *it;
}

// Refusing empty text here matters to CheckRelativePath, which calls front() and back() on the
// result.
std::string Text(const Json& object, std::string_view name, const Place& place) {
  const Json& value = Required(object, name, place);
  if (!value.is_string() || value.get<std::string>().empty()) place.Member(name).Fail("expected a non-empty string");
  return value.get<std::string>();
}

// Recipes stay below the assets root: relative, no "..", no empty or hidden parts.
void CheckRelativePath(const std::string& path, const Place& place) {
  // The trailing slash has to be tested here, because getline reports no empty last part: "a/b/"
  // splits into just "a" and "b".
  if (path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos)
    place.Fail("\"" + path + "\" must be a relative path with forward slashes");
  std::istringstream parts(path);
  std::string part;
  // An empty part comes from a doubled slash, as in "a//b"; the leading dot covers ".", ".." and
  // hidden names alike.
  while (std::getline(parts, part, '/'))
    if (part.empty() || part.front() == '.') place.Fail("\"" + path + "\" must stay below the assets root");
}

// Accepts an integer key or a pitch name. A number written as 60.0 is not an integer to the JSON
// library and is refused.
int KeyOf(const Json& pitch, const Place& place) {
  if (pitch.is_number_integer()) {
    const int key = pitch.get<int>();
    if (key < 0 || key > 127) place.Fail("MIDI keys run from 0 to 127");
    return key;
  }
  if (!pitch.is_string()) place.Fail("expected a pitch name or MIDI key");
  // PitchToKey doesn't know where the pitch stands in the recipe, so its message is thrown again
  // with the place in front.
  try {
    return PitchToKey(pitch.get<std::string>());
  } catch (const RecipeError& error) {
    place.Fail(error.what());
  }
}

// [pitch or chord or "rest", beats, velocity?], one after the other from the start of the part.
std::vector<Note> ReadNotes(const Json& notes, const Place& place) {
  if (!notes.is_array() || notes.empty()) place.Fail("expected a list of notes");
  std::vector<Note> read;
  // Running start time in beats. For ["C4", 1], ["rest", 0.5], ["E4", 1] the notes start at 0 and
  // 1.5.
  double beat = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const Place at = place.Item(i);
    const Json& note = notes[i];
    if (!note.is_array() || note.size() < 2 || note.size() > 3 || !note[1].is_number())
      at.Fail("expected [pitch, beats] or [pitch, beats, velocity]");
    const double beats = note[1].get<double>();
    if (!(beats > 0 && beats <= 64)) at.Fail("beats must lie above 0 and up to 64");
    float velocity = 1;
    if (note.size() == 3) {
      if (!note[2].is_number() || !(note[2].get<double>() > 0 && note[2].get<double>() <= 1))
        at.Fail("velocity must lie above 0 and up to 1");
      velocity = note[2].get<float>();
    }
    const Json& pitch = note[0];
    if (pitch != "rest") {
      // A single pitch is wrapped in a list so that one loop serves both forms. The tones of a
      // chord become separate notes with the same start, length and velocity. "rest" inside a
      // chord is refused as an unknown pitch.
      const Json chord = pitch.is_array() ? pitch : Json::array({pitch});
      if (chord.empty()) at.Fail("a chord needs at least one pitch");
      for (const Json& tone : chord) read.push_back({beat, beats, KeyOf(tone, at), velocity});
    }
    // Rests advance the time too, which is all they do.
    beat += beats;
  }
  if (read.empty()) place.Fail("a part needs at least one note that is not a rest");
  return read;
}

// Looks the name up and returns the function that plays it; an unknown name fails with the list of
// valid ones.
Instrument InstrumentNamed(const Json& object, const Place& place) {
  const std::string name = Text(object, "instrument", place);
  const auto instrument = InstrumentsByName().find(name);
  if (instrument == InstrumentsByName().end()) {
    std::string known;
    for (const auto& [candidate, unused] : InstrumentsByName()) known += (known.empty() ? "" : ", ") + candidate;
    place.Member("instrument").Fail("unknown instrument \"" + name + "\" (known: " + known + ")");
  }
  return instrument->second;
}

Part ReadPart(const Json& part, const Place& place) {
  OnlyMembers(part, place, {"instrument", "gain", "notes"});
  Part read;
  read.instrument = InstrumentNamed(part, place);
  read.gain = static_cast<float>(Number(part, "gain", place, 1, 0, 4));
  read.notes = ReadNotes(Required(part, "notes", place), place.Member("notes"));
  return read;
}

// `setTempo` is the set's tempo, used unless the clip gives its own.
ClipRecipe ReadClip(const Json& clip, const Place& place, double setTempo) {
  OnlyMembers(clip, place, {"file", "tempo", "loop", "lengthBeats", "peak", "parts"});
  ClipRecipe read;
  read.file = Text(clip, "file", place);
  CheckRelativePath(read.file, place.Member("file"));
  if (!read.file.ends_with(".wav")) place.Member("file").Fail("\"" + read.file + "\" must end in .wav");
  read.arrangement.beatsPerMinute = Number(clip, "tempo", place, setTempo, 20, 400);
  read.peak = static_cast<float>(Number(clip, "peak", place, read.peak, 0.05, 0.99));
  // Read before "lengthBeats", because it decides whether that member is required or forbidden. An
  // explicit false behaves like an absent "loop".
  if (auto loop = clip.find("loop"); loop != clip.end()) {
    if (!loop->is_boolean()) place.Member("loop").Fail("expected true or false");
    read.arrangement.loop = loop->get<bool>();
  }
  if (read.arrangement.loop) {
    if (!clip.contains("lengthBeats")) place.Fail("a loop needs \"lengthBeats\"");
    // The fallback of 0 is never used, as the member's presence has just been checked.
    read.arrangement.lengthBeats = Number(clip, "lengthBeats", place, 0, 0.25, 1024);
  } else if (clip.contains("lengthBeats")) {
    place.Member("lengthBeats").Fail("only loops have a fixed length; a one-shot lasts as its notes ring");
  }
  const Json& parts = Required(clip, "parts", place);
  if (!parts.is_array() || parts.empty()) place.Member("parts").Fail("expected a list of parts");
  for (std::size_t i = 0; i < parts.size(); ++i)
    read.arrangement.parts.push_back(ReadPart(parts[i], place.Member("parts").Item(i)));
  return read;
}

// "tones": one clip per pitch, each a single note: the tones of a melody a level plays one by one.
void ReadTones(const Json& tones, const Place& place, double setTempo, std::vector<ClipRecipe>& out) {
  OnlyMembers(tones, place, {"prefix", "instrument", "beats", "peak", "pitches"});
  const std::string prefix = Text(tones, "prefix", place);
  CheckRelativePath(prefix, place.Member("prefix"));
  const Instrument instrument = InstrumentNamed(tones, place);
  const double beats = Number(tones, "beats", place, 1, 0.0625, 64);
  // The default is taken from a fresh ClipRecipe, so tones and clips share one default peak.
  const float peak = static_cast<float>(Number(tones, "peak", place, ClipRecipe().peak, 0.05, 0.99));
  const Json& pitches = Required(tones, "pitches", place);
  if (!pitches.is_array() || pitches.empty()) place.Member("pitches").Fail("expected a list of pitches");
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    ClipRecipe clip;
    // Numbered by position from 0: the prefix "Tone_" with three pitches gives Tone_0.wav to
    // Tone_2.wav. Reordering the pitches therefore changes which file holds which tone.
    clip.file = prefix + std::to_string(i) + ".wav";
    clip.peak = peak;
    clip.arrangement.beatsPerMinute = setTempo;
    clip.arrangement.parts.push_back({instrument, {{0, beats, KeyOf(pitches[i], place.Member("pitches").Item(i))}}});
    out.push_back(std::move(clip));
  }
}

}  // namespace

// Adds the letter's semitone, the accidental and twelve per octave, counting octave -1 as the
// first. "F#3" gives 5 + 1 + 4 * 12 = 54 and "Bb5" gives 11 - 1 + 6 * 12 = 82.
int PitchToKey(std::string_view pitch) {
  // Indexed from 'A' but counted from C, where an octave number begins, which is why A is 9 and
  // not 0.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto fail = [&] {
    throw RecipeError("unknown pitch \"" + std::string(pitch) + "\" (write C4, F#3, Bb5 or a MIDI key)");
  };
  // The size test comes first so that the reads of pitch[0] and pitch[1] stay in range.
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') fail();
  int key = kSemitones[pitch[0] - 'A'];
  std::size_t at = 1;
  // The increment steps past the sign, leaving `at` on the octave.
  if (pitch[at] == '#' || pitch[at] == 'b') key += pitch[at++] == '#' ? 1 : -1;
  const std::string_view octave = pitch.substr(at);
  // Two characters are accepted only as a minus and a digit: "C#" has no octave left and "C10" has
  // one too long.
  if (octave.empty() || octave.size() > 2 || (octave.size() == 2 && octave[0] != '-')) fail();
  const char digit = octave.back();
  if (digit < '0' || digit > '9') fail();
  const int number = octave.size() == 2 ? -(digit - '0') : digit - '0';
  if (number < -1) fail();
  key += (number + 1) * 12;
  // The octave test alone is not enough: "G9" is 127, but "G#9" would be 128 and "Cb-1" would be
  // -1. Inside the range an accidental may cross the octave, so "B#4" is 72, the same key as "C5".
  if (key < 0 || key > 127) fail();
  return key;
}

// `source` goes only into messages. Tones come before clips in the result, whatever their order in
// the JSON.
ClipSet ParseClipSet(std::string_view json, const std::string& source) {
  Json recipe;
  try {
    recipe = Json::parse(json);
  } catch (const Json::parse_error& error) {
    throw RecipeError(source + ": not JSON: " + error.what());
  }
  // The trailing space marks this place as the root for Place::Member.
  const Place place(source + ": ");
  OnlyMembers(recipe, place, {"folder", "tempo", "tones", "clips"});
  ClipSet set;
  set.folder = Text(recipe, "folder", place);
  CheckRelativePath(set.folder, place.Member("folder"));
  const double tempo = Number(recipe, "tempo", place, 120, 20, 400);
  if (auto tones = recipe.find("tones"); tones != recipe.end())
    ReadTones(*tones, place.Member("tones"), tempo, set.clips);
  if (auto clips = recipe.find("clips"); clips != recipe.end()) {
    if (!clips->is_array()) place.Member("clips").Fail("expected a list of clips");
    for (std::size_t i = 0; i < clips->size(); ++i)
      set.clips.push_back(ReadClip((*clips)[i], place.Member("clips").Item(i), tempo));
  }
  // Either member may be absent and "clips" may be an empty list, so emptiness is judged once both
  // have been read.
  if (set.clips.empty()) place.Fail("names no clips (give \"tones\" or \"clips\")");
  // Covers tones and clips together: the prefix "Tone_" collides with a clip whose file is
  // "Tone_0.wav". Names are compared exactly, case included.
  std::set<std::string> files;
  for (const ClipRecipe& clip : set.clips)
    if (!files.insert(clip.file).second) place.Fail("two clips write \"" + clip.file + "\"");
  return set;
}

ClipSet ReadClipSet(const std::filesystem::path& recipeFile) {
  std::ifstream in(recipeFile, std::ios::binary);
  if (!in) throw RecipeError(recipeFile.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // Faults in the content are reported under the bare file name, while an unreadable file is
  // reported with its full path.
  return ParseClipSet(text.str(), recipeFile.filename().string());
}

// Mixes the arrangement first, then passes the result to FinishSound with the clip's loop flag and
// peak.
Signal RenderClip(const ClipRecipe& clip) {
  return FinishSound(RenderArrangement(clip.arrangement), clip.arrangement.loop, clip.peak);
}

}  // namespace SoundGen
