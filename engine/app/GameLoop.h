#pragma once
// Drives the world frame after frame: a fixed 1/60 s per frame when headless (as fast as it can),
// the real clock held to the target frame rate otherwise. A window that plays an input script,
// records or autoplays also advances 1/60 s per frame (still held to the target frame rate), so
// frame-indexed touches meet the game at the same moments as headless. Headless frames keep to the clock while
// requests to a server are in flight (reads of local files are not waited for). Stops at --frames,
// --seconds or a quit.
#include <string>

#include "engine/core/Expected.h"

namespace engine {

class World;
struct CommandLine;

class GameLoop {
 public:
  explicit GameLoop(World& world) : world_(world) {}
  // Returns the process exit code.
  int Run();

  static constexpr double kHeadlessFrameTime = 1.0 / 60.0;
  static bool UsesFixedFrameTime(const CommandLine& options);

 private:
  bool LimitReached() const;
  void LogFrame() const;
  World& world_;
};

// Reads ProjectSettings/Layers.json and BuildSettings.json from the assets root.
Status LoadProjectSettings(World& world);

}  // namespace engine
