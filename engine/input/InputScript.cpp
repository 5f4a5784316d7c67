/*
 * Reads touch scripts, given as a JSON array or as one JSON value per line, into a list of touches
 * sorted by frame. Parse splits the text into entries and hands each to the reader for seeds,
 * level markers or touches; a drag entry expands into several touches. The readers return false
 * and describe the fault in problem, to which Parse adds the entry's number. Only after sorting
 * can the touches be checked as a sequence, and the first fault anywhere fails the whole script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace engine {
namespace {

// Takes two or three numbers, with z becoming 0 when left out: [3, 4] gives (3, 4, 0). On failure
// out is untouched.
bool ReadVector(const nlohmann::json& value, glm::vec3& out) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
  for (const auto& component : value)
    if (!component.is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.f};
  return true;
}

// Reads the point an entry (or a drag's point object) names. Returns false with a problem when it
// is malformed; hasPoint tells whether it names one at all.
bool ReadPoint(const nlohmann::json& entry, ScriptPoint& out, bool& hasPoint, std::string& problem) {
  const auto x = entry.find("x"), y = entry.find("y"), world = entry.find("world"), object = entry.find("object");
  // "x" and "y" count as one way to name a point, even when one of them is missing, so a lone "x"
  // reaches the clearer message below. {"x": 1, "world": [0, 0]} counts 2 and is refused.
  const int spaces = (x != entry.end() || y != entry.end()) + (world != entry.end()) + (object != entry.end());
  hasPoint = spaces > 0;
  if (spaces > 1) {
    problem = "a point is either \"x\" and \"y\", a \"world\" point or an \"object\"";
    return false;
  }
  out = ScriptPoint{};
  if (x != entry.end() || y != entry.end()) {
    if (x == entry.end() || y == entry.end() || !x->is_number() || !y->is_number()) {
      problem = "\"x\" and \"y\" must both be numbers";
      return false;
    }
    out.point = {x->get<float>(), y->get<float>(), 0.f};
  } else if (world != entry.end()) {
    out.space = ScriptPoint::Space::World;
    if (!ReadVector(*world, out.point)) {
      problem = "\"world\" must be [x, y] or [x, y, z]";
      return false;
    }
  } else if (object != entry.end()) {
    out.space = ScriptPoint::Space::Object;
    if (!object->is_string() || object->get<std::string>().empty()) {
      problem = "\"object\" must be a path of names";
      return false;
    }
    out.object = object->get<std::string>();
    // "local" is optional and is looked at only beside "object".
    if (auto local = entry.find("local"); local != entry.end() && !ReadVector(*local, out.point)) {
      problem = "\"local\" must be [x, y] or [x, y, z]";
      return false;
    }
  }
  return true;
}

// A missing value gives the fallback, so callers that require one must check for it first. Numbers
// written with a fraction, even 2.0, are refused.
bool ReadWholeNumber(const nlohmann::json& entry, const char* name, int64_t low, int64_t high, int64_t fallback,
                     int64_t& out, std::string& problem) {
  const auto value = entry.find(name);
  if (value == entry.end()) {
    out = fallback;
    return true;
  }
  // An unsigned value too big for int64_t turns negative when converted, so with a low of 0 or
  // more the range test still refuses it.
  if (!value->is_number_integer() || value->get<int64_t>() < low || value->get<int64_t>() > high) {
    problem = "\"" + std::string(name) + "\" must be a whole number from " + std::to_string(low) +
              (high < INT32_MAX ? " to " + std::to_string(high) : "");
    return false;
  }
  out = value->get<int64_t>();
  return true;
}

// A drag's points become its touch: began on the first, moved on each next, ended after the last.
bool ReadDrag(const nlohmann::json& entry, ScriptedTouch first, std::vector<ScriptedTouch>& out, std::string& problem) {
  // The key must exist, since a const lookup cannot add it; ReadEvent checks before calling.
  const nlohmann::json& points = entry["drag"];
  if (!points.is_array() || points.empty()) {
    problem = "\"drag\" must be a list of points";
    return false;
  }
  int64_t every = 1;
  if (!ReadWholeNumber(entry, "every", 1, INT32_MAX, 1, every, problem)) return false;
  // The point beside "drag" is no position of its own: it names the object that the plain array
  // points are relative to.
  ScriptPoint frame;
  bool entryHasObject = false;
  if (!ReadPoint(entry, frame, entryHasObject, problem)) return false;
  if (entryHasObject && frame.space != ScriptPoint::Space::Object) {
    problem = "a drag takes its points from \"drag\"; only an \"object\" may stand beside it";
    return false;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    ScriptedTouch touch = first;
    // With frame 10, "every" 5 and three points, the touches fall on frames 10, 15 and 20, and the
    // end on 25.
    touch.frame = first.frame + i * static_cast<uint64_t>(every);
    touch.phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
    touch.hasPosition = true;
    const nlohmann::json& point = points[i];
    bool hasPoint = false;
    // A plain array is local to the entry's object, or a world point without one. A point written
    // as an object names its own space and ignores the entry's object.
    if (point.is_array() && ReadVector(point, touch.at.point)) {
      touch.at.space = entryHasObject ? ScriptPoint::Space::Object : ScriptPoint::Space::World;
      touch.at.object = frame.object;
    } else if (!point.is_object() || !ReadPoint(point, touch.at, hasPoint, problem) || !hasPoint) {
      problem = "drag point " + std::to_string(i + 1) + ": " + (problem.empty() ? "expected a point" : problem);
      return false;
    }
    // Touches pushed before a bad point stay in out; that does no harm because Parse then drops
    // the whole script.
    out.push_back(std::move(touch));
  }
  // The end gets its own frame, one step after the last point, because a touch may have only one
  // event per frame. Even a drag with a single point thus gives a Began and an Ended.
  ScriptedTouch end = first;
  end.frame = first.frame + points.size() * static_cast<uint64_t>(every);
  end.phase = TouchPhase::Ended;
  out.push_back(std::move(end));
  return true;
}

bool ReadEvent(const nlohmann::json& entry, std::vector<ScriptedTouch>& out, std::string& problem) {
  if (!entry.is_object()) {
    problem = "expected an object";
    return false;
  }
  ScriptedTouch touch;
  int64_t frame = 0, id = 0;
  // Checked apart, because ReadWholeNumber would take a missing frame as 0.
  if (!entry.contains("frame")) {
    problem = "\"frame\" must be a whole number from 0";
    return false;
  }
  if (!ReadWholeNumber(entry, "frame", 0, INT64_MAX, 0, frame, problem) ||
      !ReadWholeNumber(entry, "id", 0, 63, 0, id, problem))
    return false;
  touch.frame = static_cast<uint64_t>(frame);
  touch.id = static_cast<int>(id);
  if (entry.contains("drag")) {
    if (entry.contains("phase")) {
      problem = "a drag has no \"phase\": its points make its touches";
      return false;
    }
    return ReadDrag(entry, touch, out, problem);
  }
  static const std::map<std::string, TouchPhase, std::less<>> kPhases = {{"began", TouchPhase::Began},
                                                                         {"moved", TouchPhase::Moved},
                                                                         {"stationary", TouchPhase::Stationary},
                                                                         {"ended", TouchPhase::Ended},
                                                                         {"canceled", TouchPhase::Canceled}};
  const auto phase = entry.find("phase");
  // Phase names must match exactly, in lower case.
  if (phase == entry.end() || !phase->is_string() || !kPhases.count(phase->get<std::string>())) {
    problem = "\"phase\" must be began, moved, stationary, ended or canceled, or the entry a \"drag\"";
    return false;
  }
  touch.phase = kPhases.find(phase->get<std::string>())->second;
  if (!ReadPoint(entry, touch.at, touch.hasPosition, problem)) return false;
  // The other phases may leave the point out.
  if (!touch.hasPosition && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)) {
    problem = "a touch that begins or moves needs a point (\"x\" and \"y\", \"world\" or \"object\")";
    return false;
  }
  out.push_back(std::move(touch));
  return true;
}

// The header of a recording: its seed, and nothing else.
bool ReadSeed(const nlohmann::json& entry, bool first, std::optional<uint64_t>& seed, std::string& problem) {
  if (!first) {
    problem = "the \"seed\" header comes first, and once";
    return false;
  }
  const nlohmann::json& value = entry["seed"];
  // The parser stores whole numbers from 0 as unsigned, so -1 and 1.0 fail here while the full
  // uint64_t range passes, which ReadWholeNumber could not offer.
  if (entry.size() != 1 || !value.is_number_unsigned()) {
    problem = "the header is {\"seed\": N}, N a whole number from 0";
    return false;
  }
  seed = value.get<uint64_t>();
  return true;
}

bool ReadLevelMarker(const nlohmann::json& entry, std::vector<LevelMarker>& levels, std::string& problem) {
  int64_t frame = 0;
  if (!entry.contains("frame") || !ReadWholeNumber(entry, "frame", 0, INT64_MAX, 0, frame, problem)) {
    problem = "a level marker needs \"frame\", a whole number from 0";
    return false;
  }
  const nlohmann::json& level = entry["level"];
  // Exactly the two keys are allowed, so a marker cannot also carry a touch.
  if (entry.size() != 2 || !level.is_string() || level.get_ref<const std::string&>().empty()) {
    problem = "a level marker is {\"frame\": F, \"level\": \"Name\"}";
    return false;
  }
  // Markers are not sorted later as touches are, so their order is enforced here. Two on the same
  // frame are accepted.
  if (!levels.empty() && levels.back().frame > static_cast<uint64_t>(frame)) {
    problem = "level markers come in the order of their frames";
    return false;
  }
  levels.push_back({static_cast<uint64_t>(frame), level.get<std::string>()});
  return true;
}

// A recording of a long session runs to megabytes; its lines are measured one by one, the whole
// only for its size. An array is one document and is measured as one.
constexpr size_t kMaxJsonLinesBytes = 64u << 20;

// The first character that is not white space decides the form: '[' means one array, anything else
// means lines. Empty text gives no entries and no error.
Expected<std::vector<nlohmann::json>> SplitEntries(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '[') {
    if (const Status fits = CheckJsonLimits(text); !fits)
      return Expected<std::vector<nlohmann::json>>::Fail(fits.error());
    // With exceptions off, bad JSON comes back as a discarded value instead of a throw.
    nlohmann::json whole = nlohmann::json::parse(text, nullptr, false);
    if (whole.is_discarded()) return Expected<std::vector<nlohmann::json>>::Fail("the array is not JSON");
    return Expected<std::vector<nlohmann::json>>::Ok(std::move(whole.get_ref<nlohmann::json::array_t&>()));
  }
  if (text.size() > kMaxJsonLinesBytes)
    return Expected<std::vector<nlohmann::json>>::Fail("the script is " + std::to_string(text.size()) +
                                                       " bytes, more than " + std::to_string(kMaxJsonLinesBytes));
  std::vector<nlohmann::json> entries;
  int number = 0;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(begin, end - begin);
    // After a last line without a newline this lies past the end of the text, which ends the loop.
    begin = end + 1;
    ++number;
    // Blank lines are skipped but already counted, so reported numbers match the file's lines.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (const Status fits = CheckJsonLimits(line); !fits)
      return Expected<std::vector<nlohmann::json>>::Fail(where + fits.error());
    nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_discarded()) return Expected<std::vector<nlohmann::json>>::Fail(where + "not JSON");
    entries.push_back(std::move(entry));
  }
  return Expected<std::vector<nlohmann::json>>::Ok(std::move(entries));
}

// A touch must begin before it moves or ends, and has one event a frame.
Status CheckTouches(const std::vector<ScriptedTouch>& events) {
  std::map<int, bool> active;
  for (size_t i = 0; i < events.size(); ++i) {
    const ScriptedTouch& e = events[i];
    const std::string where = "touch " + std::to_string(e.id) + " at frame " + std::to_string(e.frame);
    // Relies on the sort by frame and then id, which puts such a pair side by side.
    if (i > 0 && events[i - 1].frame == e.frame && events[i - 1].id == e.id)
      return Status::Fail(where + ": two events in one frame");
    const bool isActive = active[e.id];
    if (e.phase == TouchPhase::Began && isActive) return Status::Fail(where + ": begins while it is already down");
    if (e.phase != TouchPhase::Began && !isActive) return Status::Fail(where + ": moves or ends without having begun");
    // An ended or canceled id may begin again on a later frame. A touch still down when the script
    // runs out is accepted.
    active[e.id] = e.phase != TouchPhase::Ended && e.phase != TouchPhase::Canceled;
  }
  return Status::Ok();
}

}  // namespace

Expected<InputScript> InputScript::Parse(std::string_view text) {
  auto entries = SplitEntries(text);
  if (!entries) return Expected<InputScript>::Fail(entries.error());
  InputScript script;
  for (size_t i = 0; i < entries->size(); ++i) {
    const nlohmann::json& entry = (*entries)[i];
    // Fresh for each entry, as ReadDrag tests whether it is empty to choose its message.
    std::string problem;
    bool read = false;
    // An entry with both "seed" and "level" goes to ReadSeed, which refuses the extra key.
    if (entry.is_object() && entry.contains("seed"))
      read = ReadSeed(entry, i == 0, script.seed_, problem);
    else if (entry.is_object() && entry.contains("level"))
      read = ReadLevelMarker(entry, script.levels_, problem);
    else
      read = ReadEvent(entry, script.events_, problem);
    if (!read) return Expected<InputScript>::Fail("entry " + std::to_string(i + 1) + ": " + problem);
  }
  // Entries may overlap in time: a drag over frames 10 to 25 can be followed in the file by
  // another finger's touch at frame 12.
  std::stable_sort(script.events_.begin(), script.events_.end(), [](const ScriptedTouch& a, const ScriptedTouch& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.id < b.id;
  });
  if (const Status touches = CheckTouches(script.events_); !touches)
    return Expected<InputScript>::Fail(touches.error());
  return Expected<InputScript>::Ok(std::move(script));
}

// Adds the file's path to any parse error, so the message reads path, then entry or line, then
// problem.
Expected<InputScript> InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Expected<InputScript>::Fail("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  auto script = Parse(text.str());
  if (!script) return Expected<InputScript>::Fail(file.string() + ": " + script.error());
  return script;
}

}  // namespace engine
