/*
 * Reads and sets one shared clock state that World advances, with the scaled readings switching to
 * fixed-step values while a physics step runs.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::state() {
  static State current;
  return current;
}

float Time::deltaTime() { return state().inFixedStep ? kFixedStep : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
float Time::timeScale() { return state().timeScale; }
// Negative scales become 0, so -0.5 stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return state().frameCount; }
bool Time::inFixedStep() { return state().inFixedStep; }

}  // namespace engine
