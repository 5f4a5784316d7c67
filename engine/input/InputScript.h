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
//
// A recorded session (--record) is such a script with two more kinds of entry: a first entry
// {"seed": N}, the randomness seed the session ran with, and markers {"frame": F, "level": "Name"},
// in frame order, for each level the session began and the frame it began in. Playing a script
// skips them; the game uses the seed and checks the levels a replay meets against the markers.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Expected.h"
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

struct LevelMarker {
  uint64_t frame = 0;
  std::string level;
  bool operator==(const LevelMarker&) const = default;
};

class InputScript {
 public:
  // Parses and checks the entries (a touch must begin before it moves or ends, one event per touch
  // and frame; the seed comes first, the level markers in frame order). A failure names the entry,
  // or the line of JSON lines that is not JSON.
  static Expected<InputScript> Parse(std::string_view text);
  // As Parse; the reason also names the file.
  static Expected<InputScript> Load(const std::filesystem::path& file);

  // Sorted by frame, then id; drags are already spelled out as their touches.
  const std::vector<ScriptedTouch>& events() const { return events_; }
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  // A recording's seed and level markers (none in a hand-written script).
  const std::optional<uint64_t>& seed() const { return seed_; }
  const std::vector<LevelMarker>& levels() const { return levels_; }

 private:
  std::vector<ScriptedTouch> events_;
  std::optional<uint64_t> seed_;
  std::vector<LevelMarker> levels_;
};

}  // namespace engine
