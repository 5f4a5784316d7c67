#pragma once
// Scripted touches for tests and autoplay: a JSON array, or JSON lines, of
// {"frame": N, "id": 0, "phase": "began" | "moved" | "stationary" | "ended" | "canceled",
// "x": .., "y": ..}. Positions are pixels of the 1080 x 2340 reference screen with the origin at
// the lower left (as touch positions are reported) and are scaled to the real screen. A touch
// lasts from "began" to "ended"; in frames without an entry it stays where it is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

struct ScriptedTouch {
  uint64_t frame = 0;
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  bool hasPosition = false;
  glm::vec2 position{0};  // reference pixels
};

class InputScript {
 public:
  // Parses and checks the events (a touch must begin before it moves or ends, one event per touch
  // and frame). On failure returns false with the reason, naming the entry.
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  static bool Load(const std::filesystem::path& file, InputScript& out, std::string& error);

  // Sorted by frame, then id.
  const std::vector<ScriptedTouch>& events() const { return events_; }
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptedTouch> events_;
};

}  // namespace engine
