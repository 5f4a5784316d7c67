#pragma once
// What one frame's work cost, in milliseconds, by part of the frame loop (see World::RunFrame).
// The frame log writes it; anything may read the last frame's.
#include <algorithm>
#include <chrono>

namespace engine {

struct FrameTimings {
  double total = 0;      // the whole frame
  double physics = 0;    // the fixed steps: FixedUpdate hooks and both simulations
  double render = 0;     // the systems' Render and EndFrame: culling, sorting, drawing, showing it
  double loading = 0;    // scene activations: building a loading level's objects and their assets
  int objectsBuilt = 0;  // objects of loading scenes built in the frame

  // Everything else: input, transfers, Update, routines, LateUpdate, end of frame, destruction.
  double update() const { return std::max(0.0, total - physics - render - loading); }
};

// Milliseconds since it was made (or last restarted).
class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
  void Restart() { start_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

}  // namespace engine
