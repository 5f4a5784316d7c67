#pragma once
// Scripted touches for tests and autoplay: a JSON array, or JSON lines, of
// {"frame": N, "id": 0, "phase": "began" | "moved" | "stationary" | "ended" | "canceled", <point>}.
// A touch lasts from "began" to "ended"; in frames without an entry it stays where it is, and an
// entry that ends or stays may leave out its point.
//
// A point is one of
//   "x": .., "y": ..                 pixels of the 1080 x 2340 reference screen, origin at the lower
//                                    left (as touch positions are reported), scaled to the real screen;
//   "world": [x, y] or [x, y, z]     a point of the world;
//   "object": "Pins/Pin A"           a scene object by its path of names from a scene's root: its
//   (with "local": [x, y, z])        origin, or that point of its local frame.
// World and object points are placed on the screen through the main camera when the touch happens,
// so a script keeps hitting its target when the level's camera or the screen changes.
//
// A drag is one entry {"frame": N, "id": 0, "drag": [<point>, ...], "every": 2}: the touch begins
// on the first point at frame N, moves to each next point `every` frames (default 1) after the
// one before, and ends where it is `every` frames after the last; one point makes a tap held for
// `every` frames. Its points are objects as above, or bare arrays: points of the world, or of the
// entry's "object" frame when the entry names one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

struct ScriptPoint {
  enum class Space { Screen, World, Object };
  Space space = Space::Screen;
  // Reference pixels (x, y) on the screen, a world point, or a point of the object's local frame.
  glm::vec3 point{0};
  // The object's path of names (Space::Object).
  std::string object;
};

struct ScriptedTouch {
  uint64_t frame = 0;
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  bool hasPosition = false;
  ScriptPoint at;
};

class InputScript {
 public:
  // Parses and checks the events (a touch must begin before it moves or ends, one event per touch
  // and frame). On failure returns false with the reason, naming the entry.
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  static bool Load(const std::filesystem::path& file, InputScript& out, std::string& error);

  // Sorted by frame, then id; drags are already spelled out as their touches.
  const std::vector<ScriptedTouch>& events() const { return events_; }
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptedTouch> events_;
};

}  // namespace engine
