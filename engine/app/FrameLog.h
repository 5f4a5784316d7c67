#pragma once
// The --frame-log file: one CSV line per frame with what the frame cost, so swaps and hitches can
// be measured by anyone (a spreadsheet, or a few lines of script). The first line names the
// columns:
//   frame,seconds,total_ms,update_ms,physics_ms,render_ms,loading_ms,objects_built
// frame is Time::frameCount, seconds the unscaled game time at its end; the milliseconds are
// World::lastFrameTimings (update is the rest of the frame beside physics, render and loading);
// objects_built counts the object nodes of loading scenes built in the frame.
#include <cstdint>
#include <string>

#include "engine/core/Expected.h"

namespace engine {

struct FrameTimings;

class FrameLog {
 public:
  // Opens (truncating) the file and writes the column line; an empty path turns the log off.
  static Status Open(const std::string& path);
  static bool enabled();
  static void Write(uint64_t frame, double seconds, const FrameTimings& timings);
  static void Close();
};

}  // namespace engine
