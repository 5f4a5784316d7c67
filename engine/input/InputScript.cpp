#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace engine {
namespace {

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
    if (auto local = entry.find("local"); local != entry.end() && !ReadVector(*local, out.point)) {
      problem = "\"local\" must be [x, y] or [x, y, z]";
      return false;
    }
  }
  return true;
}

bool ReadWholeNumber(const nlohmann::json& entry, const char* name, int64_t low, int64_t high, int64_t fallback,
                     int64_t& out, std::string& problem) {
  const auto value = entry.find(name);
  if (value == entry.end()) {
    out = fallback;
    return true;
  }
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
  const nlohmann::json& points = entry["drag"];
  if (!points.is_array() || points.empty()) {
    problem = "\"drag\" must be a list of points";
    return false;
  }
  int64_t every = 1;
  if (!ReadWholeNumber(entry, "every", 1, INT32_MAX, 1, every, problem)) return false;
  ScriptPoint frame;
  bool entryHasObject = false;
  if (!ReadPoint(entry, frame, entryHasObject, problem)) return false;
  if (entryHasObject && frame.space != ScriptPoint::Space::Object) {
    problem = "a drag takes its points from \"drag\"; only an \"object\" may stand beside it";
    return false;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    ScriptedTouch touch = first;
    touch.frame = first.frame + i * static_cast<uint64_t>(every);
    touch.phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
    touch.hasPosition = true;
    const nlohmann::json& point = points[i];
    bool hasPoint = false;
    if (point.is_array() && ReadVector(point, touch.at.point)) {
      touch.at.space = entryHasObject ? ScriptPoint::Space::Object : ScriptPoint::Space::World;
      touch.at.object = frame.object;
    } else if (!point.is_object() || !ReadPoint(point, touch.at, hasPoint, problem) || !hasPoint) {
      problem = "drag point " + std::to_string(i + 1) + ": " + (problem.empty() ? "expected a point" : problem);
      return false;
    }
    out.push_back(std::move(touch));
  }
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
  if (phase == entry.end() || !phase->is_string() || !kPhases.count(phase->get<std::string>())) {
    problem = "\"phase\" must be began, moved, stationary, ended or canceled, or the entry a \"drag\"";
    return false;
  }
  touch.phase = kPhases.find(phase->get<std::string>())->second;
  if (!ReadPoint(entry, touch.at, touch.hasPosition, problem)) return false;
  if (!touch.hasPosition && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)) {
    problem = "a touch that begins or moves needs a point (\"x\" and \"y\", \"world\" or \"object\")";
    return false;
  }
  out.push_back(std::move(touch));
  return true;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  std::vector<nlohmann::json> entries;
  if (const Status fits = CheckJsonLimits(text); !fits) {
    error = fits.error();
    return false;
  }
  nlohmann::json whole = nlohmann::json::parse(text, nullptr, false);
  if (!whole.is_discarded() && whole.is_array()) {
    entries = std::move(whole.get_ref<nlohmann::json::array_t&>());
  } else {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      if (entry.is_discarded()) {
        error = "line " + std::to_string(number) + ": not JSON";
        return false;
      }
      entries.push_back(std::move(entry));
    }
  }
  std::vector<ScriptedTouch> events;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string problem;
    if (!ReadEvent(entries[i], events, problem)) {
      error = "entry " + std::to_string(i + 1) + ": " + problem;
      return false;
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const ScriptedTouch& a, const ScriptedTouch& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.id < b.id;
  });
  std::map<int, bool> active;
  for (size_t i = 0; i < events.size(); ++i) {
    const ScriptedTouch& e = events[i];
    const std::string where = "touch " + std::to_string(e.id) + " at frame " + std::to_string(e.frame);
    if (i > 0 && events[i - 1].frame == e.frame && events[i - 1].id == e.id) {
      error = where + ": two events in one frame";
      return false;
    }
    const bool isActive = active[e.id];
    if (e.phase == TouchPhase::Began && isActive) {
      error = where + ": begins while it is already down";
      return false;
    }
    if (e.phase != TouchPhase::Began && !isActive) {
      error = where + ": moves or ends without having begun";
      return false;
    }
    active[e.id] = e.phase != TouchPhase::Ended && e.phase != TouchPhase::Canceled;
  }
  out.events_ = std::move(events);
  return true;
}

bool InputScript::Load(const std::filesystem::path& file, InputScript& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!Parse(text.str(), out, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace engine
