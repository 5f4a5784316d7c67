// Buttons and event triggers read from scene data call operations by name on their targets, as
// views and levels bind taps without code.
#include <gtest/gtest.h>

#include "engine/core/ObjectTree.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

// Counts how often each bound operation ran. lastItem starts at -1, so a call that passed 0 would
// still differ from no call.
class TapCounter final : public Component {
  OSTRAK_OBJECT(TapCounter)

 public:
  void OnClickMe() { ++clicks; }
  void OnTapItem(int item) { lastItem = item; }
  void OnClickDone() { ++releases; }
  int clicks = 0, lastItem = -1, releases = 0;
};

// Scene data finds the component and its operations through these strings, so they must match the
// "type" and "method" values in the JSON below.
OSTRAK_REGISTER(TapCounter, "UiTests.TapCounter") {
  type.Base<Component>();
  type.Method("OnClickMe", &TapCounter::OnClickMe);
  type.Method("OnTapItem", &TapCounter::OnTapItem);
  type.Method("OnClickDone", &TapCounter::OnClickDone);
}

using testing::HeadlessScene;

class SceneBindings : public HeadlessScene {
 protected:
  // Splices the given JSON into the button object's component list, after a comma, so it must be
  // one or more whole component objects. The anchors stretch the button over its parent canvas.
  // Game is the first root, so roots.front() holds the counter.
  TapCounter& Load(const char* buttonComponents) {
    const Json nodes = Json::parse(std::string(R"([
      {"id": 1, "name": "Game", "components": [{"type": "UiTests.TapCounter"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": 3, "name": "Button", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Image"}, )") + buttonComponents +
                                   "]}]}]");
    const auto roots = BuildObjects(*world.activeScene(), nodes, nullptr, "test");
    return *roots.front()->GetComponent<TapCounter>();
  }
  void SetUp() override {
    HeadlessScene::SetUp();
    world.CreateScene("Level");
  }
};

TEST_F(SceneBindings, ButtonClickCallsTheBoundOperations) {
  TapCounter& game = Load(R"({"type": "Button", "fields": {"onClick": [
      {"target": 1, "method": "OnClickMe"}, {"target": 1, "method": "OnTapItem", "argument": 7}]}})");
  Tap(540, 1170);
  EXPECT_EQ(game.clicks, 1);
  EXPECT_EQ(game.lastItem, 7);
}

TEST_F(SceneBindings, TriggerBindsPressAndReleaseSeparately) {
  TapCounter& game = Load(R"({"type": "EventTrigger", "fields": {"triggers": [
      {"eventType": "PointerDown", "callbacks": [{"target": 1, "method": "OnClickMe"}]},
      {"eventType": "PointerUp", "callbacks": [{"target": 1, "method": "OnClickDone"}]}]}})");
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 300, "y": 300}
{"frame": 4, "id": 0, "phase": "ended"})");
  // Two frames go past the press in frame 1 but stop short of the release in frame 4; three more
  // go past that too.
  RunFrames(2);
  EXPECT_EQ(game.clicks, 1);
  EXPECT_EQ(game.releases, 0);
  RunFrames(3);
  EXPECT_EQ(game.releases, 1);
}

TEST_F(SceneBindings, BindingWithoutMethodIsRejectedWithTheEntryNamed) {
  try {
    // An entry with no method throws while the scene is being built, unlike an unknown method
    // name, which loads in the next test.
    Load(R"({"type": "Button", "fields": {"onClick": [{"target": 1}]}})");
    FAIL() << "the scene loaded";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("onClick[0]"), std::string::npos) << error.what();
  }
}

TEST_F(SceneBindings, MissingOperationIsReportedNotFatal) {
  // The unknown name comes first, so the click counted from the second entry shows that the rest
  // of the list still runs.
  TapCounter& game = Load(R"({"type": "Button", "fields": {"onClick": [
      {"target": 1, "method": "NoSuchThing"}, {"target": 1, "method": "OnClickMe"}]}})");
  Tap(540, 1170);
  EXPECT_EQ(game.clicks, 1);
}

}  // namespace
}  // namespace engine
