#pragma once
// The game clock. Frame time is scaled by timeScale; inside a physics step deltaTime() reads the
// fixed step length. Headless runs advance the real-time clock by the same fixed frame time, so
// the same input gives the same run.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedStep; }
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Frames begun so far; the first frame is 1.
  static uint64_t frameCount();
  static bool inFixedStep();

  static constexpr float kFixedStep = 0.02f;
  // A frame longer than this (a stall, a breakpoint) is not made up with a burst of physics steps.
  static constexpr float kMaximumDeltaTime = 1.f / 3.f;

 private:
  friend class World;
  struct State {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State& state();
};

}  // namespace engine
