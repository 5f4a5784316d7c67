/*
 * Supplies the fixture, the event recorder and the JSON builders that the animation tests share.
 * The constructor makes a temporary assets root and starts collecting log lines before a test
 * loads anything, and the destructor undoes both. Animated puts a recorder and an animator on one
 * object, so events from the clips end up in that recorder's list. The builders paste their
 * arguments into the JSON unchecked, so callers must pass well-formed fragments.
 */
#include "AnimationTestSupport.h"

#include <fstream>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"

namespace animation_test {

// Clip events find their method by the name registered here. A new handler needs a line here as
// well as its declaration; an event with an unregistered name is only logged.
OSTRAK_REGISTER(EventRecorder, "AnimationTest.EventRecorder") {
  type.Base<engine::Component>();
  type.Method("Hit", &EventRecorder::Hit);
  type.Method("Step", &EventRecorder::Step);
  type.Method("Begin", &EventRecorder::Begin);
  type.Method("End", &EventRecorder::End);
  type.Method("Say", &EventRecorder::Say);
  type.Method("Count", &EventRecorder::Count);
  type.Method("Scale", &EventRecorder::Scale);
  type.Method("OnStartPlayingAnimShow", &EventRecorder::OnStartPlayingAnimShow);
  type.Method("OnEndPlayingAnimShow", &EventRecorder::OnEndPlayingAnimShow);
  type.Method("OnStartPlayingAnimHide", &EventRecorder::OnStartPlayingAnimHide);
  type.Method("OnEndPlayingAnimHide", &EventRecorder::OnEndPlayingAnimHide);
}

void EventRecorder::Record(const std::string& function, std::string argument) {
  calls.push_back({function, engine::Time::frameCount(), std::move(argument)});
  // The reference passed on is good only until calls grows again. Nothing here touches the
  // recorder after onCall returns, since a handler may have destroyed the object.
  if (onCall) onCall(calls.back());
}

// Keeps the order of arrival and repeats a frame for each call on it, so two Steps on frame 6 give
// {6, 6}. The result is empty if the function was never called.
std::vector<uint64_t> EventRecorder::FramesOf(const std::string& function) const {
  std::vector<uint64_t> frames;
  for (const Call& call : calls)
    if (call.function == function) frames.push_back(call.frame);
  return frames;
}

std::vector<std::string> EventRecorder::Functions() const {
  std::vector<std::string> functions;
  for (const Call& call : calls) functions.push_back(call.function);
  return functions;
}

AnimationTest::AnimationTest() {
  std::random_device seed;
  // The random number keeps test processes that run side by side out of each other's files.
  root = std::filesystem::temp_directory_path() / ("ostrak-animation-" + std::to_string(seed()));
  std::filesystem::create_directories(root);
  engine::Assets::SetRoot(root);
  engine::LogSink::SetListener([this](const engine::LogEntry& entry) { log.push_back(entry); });
  world.CreateScene("Main");
}

AnimationTest::~AnimationTest() {
  // The listener holds this and appends to log. It has to go first, because log is destroyed
  // before world, and world may still write log lines while it is torn down.
  engine::LogSink::SetListener({});
  // Tests reuse paths such as "Animations/Clip.json" with other content, so no cached asset may
  // carry over to the next test.
  engine::Assets::ClearCache();
  std::error_code ignored;
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::filesystem::remove_all(root, ignored);
}

std::string AnimationTest::Write(const std::string& assetPath, const std::string& text) {
  const std::filesystem::path file = root / assetPath;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything loads it.
  std::ofstream(file, std::ios::binary) << text;
  return assetPath;
}

std::shared_ptr<engine::AnimatorController> AnimationTest::Controller(const std::string& assetPath) {
  const auto loaded = engine::Assets::TryLoad(assetPath);
  EXPECT_TRUE(loaded) << loaded.error();
  // Null if loading failed or the asset is of another type. Both cases fail the test but let it
  // run on.
  auto asset = loaded ? std::dynamic_pointer_cast<engine::AnimatorController>(*loaded) : nullptr;
  EXPECT_TRUE(asset) << assetPath << " is no animator controller";
  return asset;
}

engine::Animator* AnimationTest::Animated(const std::string& controllerPath, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::Create("Animated");
  if (parent) object->transform().SetParent(&parent->transform(), false);
  object->AddComponent<EventRecorder>();
  auto* animator = object->AddComponent<engine::Animator>();
  // An empty path leaves the animator without a controller, for tests that assign one later.
  if (!controllerPath.empty()) animator->SetController(Controller(controllerPath));
  return animator;
}

EventRecorder& AnimationTest::RecorderOf(const engine::Animator* animator) {
  // The animator must come from Animated; on an object without a recorder this would dereference
  // null.
  return *animator->sceneObject().GetComponent<EventRecorder>();
}

void AnimationTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
}

int AnimationTest::CountLog(const std::string& text) const {
  int count = 0;
  // Each entry adds 0 or 1, so a line that holds the text twice still counts once.
  for (const engine::LogEntry& entry : log) count += entry.text.find(text) != std::string::npos;
  return count;
}

std::string AnimationTest::LogText() const {
  std::string text;
  for (const engine::LogEntry& entry : log) text += entry.text + "\n";
  return text;
}

std::string ControllerJson(const std::string& parameters, const std::string& states, const std::string& transitions,
                           const std::string& extraLayers) {
  // Extra layers follow the base layer, so the first of them is layer 1. They are given as bare
  // objects, without brackets or a leading comma.
  return R"({"type": "AnimatorController", "fields": {"parameters": )" + parameters +
         R"(, "layers": [{"name": "Base Layer", "states": )" + states + R"(, "transitions": )" + transitions + "}" +
         (extraLayers.empty() ? "" : ", " + extraLayers) + "]}}";
}

std::string ClipJson(float length, bool loop, const std::string& curves, const std::string& events) {
  return R"({"type": "AnimationClip", "fields": {"length": )" + std::to_string(length) + R"(, "loop": )" +
         (loop ? "true" : "false") + R"(, "curves": )" + curves + R"(, "events": )" + events + "}}";
}

}  // namespace animation_test
