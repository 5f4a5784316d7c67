#pragma once
// The --record file: the session as an input script that replays it. A header with the seed, a
// marker as each level begins, and every frame's touches as the input system settled them, in
// pixels of the reference screen. Each frame's lines are flushed at once, so a run that crashes
// leaves a file that replays up to the frame it reached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Expected.h"
#include "engine/input/Input.h"

namespace engine {

class SessionRecorder {
 public:
  // Opens (truncating) the file and writes the seed; an empty path turns recording off.
  static Status Open(const std::string& path, uint64_t seed);
  static bool enabled();
  // The frame's touch list, positions in real screen pixels.
  static void RecordTouches(uint64_t frame, const std::vector<Touch>& touches);
  static void RecordLevel(uint64_t frame, const std::string& level);
  static void Close();
};

}  // namespace engine
