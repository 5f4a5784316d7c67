#pragma once
// A world at 60 frames per second with an assets root of its own, objects that carry an animator
// and a recorder of the animation events that reach them, and the log lines written meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace animation_test {

// Receives the events the test clips call, with the frame each arrives on.
class EventRecorder : public engine::Component {
  OSTRAK_OBJECT(EventRecorder)

 public:
  struct Call {
    std::string function;
    uint64_t frame;
    std::string argument;  // as text; empty without one
  };
  std::vector<Call> calls;
  // Runs after each call is recorded, to act from inside a handler.
  std::function<void(const Call&)> onCall;

  std::vector<uint64_t> FramesOf(const std::string& function) const;
  std::vector<std::string> Functions() const;

  void Hit() { Record("Hit", {}); }
  void Step() { Record("Step", {}); }
  void Begin() { Record("Begin", {}); }
  void End() { Record("End", {}); }
  void Say(const std::string& text) { Record("Say", text); }
  void Count(int number) { Record("Count", std::to_string(number)); }
  void Scale(float factor) { Record("Scale", std::to_string(factor)); }
  void OnStartPlayingAnimShow() { Record("OnStartPlayingAnimShow", {}); }
  void OnEndPlayingAnimShow() { Record("OnEndPlayingAnimShow", {}); }
  void OnStartPlayingAnimHide() { Record("OnStartPlayingAnimHide", {}); }
  void OnEndPlayingAnimHide() { Record("OnEndPlayingAnimHide", {}); }

 private:
  void Record(const std::string& function, std::string argument);
};

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest();
  ~AnimationTest() override;

  // Writes a file below the assets root and returns its asset path.
  std::string Write(const std::string& assetPath, const std::string& text);
  std::shared_ptr<engine::AnimatorController> Controller(const std::string& assetPath);
  // An object (below parent when given) with a recorder and an animator playing the controller.
  engine::Animator* Animated(const std::string& controllerPath, engine::SceneObject* parent = nullptr);
  EventRecorder& RecorderOf(const engine::Animator* animator);
  // Frames of 1/60 s; the first frame a test runs is frame 1.
  void RunFrames(int count);
  // Log lines that contain text.
  int CountLog(const std::string& text) const;
  std::string LogText() const;

  engine::World world;
  std::filesystem::path root;
  std::vector<engine::LogEntry> log;
};

// A one-layer controller: the parameters and transitions as JSON arrays, states as given.
std::string ControllerJson(const std::string& parameters, const std::string& states, const std::string& transitions,
                           const std::string& extraLayers = "");
// A clip with the curves and events as JSON arrays.
std::string ClipJson(float length, bool loop, const std::string& curves = "[]", const std::string& events = "[]");

}  // namespace animation_test
