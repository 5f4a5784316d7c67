#pragma once
// The levels of a session as the game begins them: each goes into the --record file as a marker,
// and a replayed recording's markers are checked against them. A replay that leaves the recording
// (another level, another frame, a level it never reaches) is told once, as a warning naming the
// frame, since from there on its touches land on a game they were not made for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class SessionLevels {
 public:
  // The markers of the script being played (none: nothing to check).
  static void ExpectRecorded(std::vector<LevelMarker> markers);
  // The game began the level in this frame.
  static void Began(const std::string& level);
  // At the start of every frame: a recorded level whose frame has passed unmet is a difference.
  static void CheckFrame(uint64_t frame);
};

}  // namespace engine
