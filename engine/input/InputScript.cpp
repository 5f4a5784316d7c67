#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace engine {
namespace {

bool ReadEvent(const nlohmann::json& entry, ScriptedTouch& out, std::string& problem) {
  if (!entry.is_object()) {
    problem = "expected an object";
    return false;
  }
  const auto frame = entry.find("frame");
  if (frame == entry.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0) {
    problem = "\"frame\" must be a whole number from 0";
    return false;
  }
  out.frame = frame->get<uint64_t>();
  const auto id = entry.find("id");
  if (id == entry.end()) {
    out.id = 0;
  } else if (!id->is_number_integer() || id->get<int64_t>() < 0 || id->get<int64_t>() > 63) {
    problem = "\"id\" must be a whole number from 0 to 63";
    return false;
  } else {
    out.id = id->get<int>();
  }
  static const std::map<std::string, TouchPhase, std::less<>> kPhases = {
      {"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"stationary", TouchPhase::Stationary},
      {"ended", TouchPhase::Ended}, {"canceled", TouchPhase::Canceled}};
  const auto phase = entry.find("phase");
  if (phase == entry.end() || !phase->is_string() || !kPhases.count(phase->get<std::string>())) {
    problem = "\"phase\" must be began, moved, stationary, ended or canceled";
    return false;
  }
  out.phase = kPhases.find(phase->get<std::string>())->second;
  const auto x = entry.find("x"), y = entry.find("y");
  out.hasPosition = x != entry.end() || y != entry.end();
  if (out.hasPosition) {
    if (x == entry.end() || y == entry.end() || !x->is_number() || !y->is_number()) {
      problem = "\"x\" and \"y\" must both be numbers";
      return false;
    }
    out.position = {x->get<float>(), y->get<float>()};
  } else if (out.phase == TouchPhase::Began || out.phase == TouchPhase::Moved) {
    problem = "a touch that begins or moves needs \"x\" and \"y\"";
    return false;
  }
  return true;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  std::vector<nlohmann::json> entries;
  if (auto fault = JsonLimitFault(text)) {
    error = *fault;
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
    ScriptedTouch event;
    std::string problem;
    if (!ReadEvent(entries[i], event, problem)) {
      error = "entry " + std::to_string(i + 1) + ": " + problem;
      return false;
    }
    events.push_back(event);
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
