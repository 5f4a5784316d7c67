// The lists the frame runs over: the hook lists (only components that override a hook, in the order
// they were enabled, steady while hooks add, remove and destroy components) and the live lists of
// tracked types (World::Live), across enable, disable, deactivation, destruction and scene close.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace frame_lists_test {

// One log for all tickers, kept in a function so that it is built on first use. It outlives each
// test, so SetUp empties it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Overrides Update and LateUpdate only; what it does in Update is up to the test.
class Ticker : public engine::Component {
  OSTRAK_OBJECT(Ticker)

 public:
  std::string tag = "?";
  std::function<void()> onUpdate;
  void Update() override {
    // Logged before onUpdate runs, so a ticker that deactivates itself there still shows up in
    // that frame.
    Log().push_back(tag + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Log().push_back(tag + ".LateUpdate"); }
};

// Tracked by its registration: the world keeps a live list of it and of its subtypes.
class Beacon : public engine::Component {
  OSTRAK_OBJECT(Beacon)
};

// A subtype without hooks of its own.
class BrightBeacon final : public Beacon {
  OSTRAK_OBJECT(BrightBeacon)
};

// Inherits Ticker's hooks without a registration of its own.
class QuietTicker final : public Ticker {};

}  // namespace frame_lists_test

using frame_lists_test::Beacon;
using frame_lists_test::BrightBeacon;
using frame_lists_test::Ticker;

OSTRAK_REGISTER(frame_lists_test::Ticker, "FrameListsTest.Ticker") { type.Base<engine::Component>(); }
OSTRAK_REGISTER(frame_lists_test::Beacon, "FrameListsTest.Beacon") {
  type.Base<engine::Component>();
  // Gives World::Live a list for this type. BrightBeacon does not ask for tracking itself; it gets
  // into the list through its registered base.
  type.TrackLive();
}
OSTRAK_REGISTER(frame_lists_test::BrightBeacon, "FrameListsTest.BrightBeacon") { type.Base<Beacon>(); }

namespace {

using engine::SceneObject;

class FrameLists : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    world.CreateScene("Main");
  }
  static std::vector<std::string>& Log() { return frame_lists_test::Log(); }
  Ticker* MakeTicker(const std::string& tag) {
    auto* ticker = SceneObject::Create(tag)->AddComponent<Ticker>();
    ticker->tag = tag;
    return ticker;
  }
  // Copies the live list in its own order, so the checks cover the order as well as the members.
  std::vector<Beacon*> LiveBeacons() {
    std::vector<Beacon*> found;
    for (Beacon* beacon : world.Live<Beacon>()) found.push_back(beacon);
    return found;
  }
  std::vector<std::string> UpdatesOfOneFrame() {
    // Cleared first, so that only this frame's hooks are returned, in the order they ran.
    Log().clear();
    world.RunFrame(1.0 / 60);
    std::vector<std::string> updates;
    // The dot matters: "A.LateUpdate" ends with "Update" but not with ".Update". The seven
    // characters taken off are that suffix, which leaves the tag.
    for (const std::string& entry : Log())
      if (entry.ends_with(".Update")) updates.push_back(entry.substr(0, entry.size() - 7));
    return updates;
  }

  engine::World world;
};

TEST_F(FrameLists, HooksRunInEnableOrderAndFollowDisableAndReEnable) {
  Ticker* a = MakeTicker("A");
  MakeTicker("B");
  Ticker* c = MakeTicker("C");
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"A", "B", "C"}));
  // A is switched off through its component and C through its object; both ways must take it out
  // of the list.
  a->SetEnabled(false);
  c->sceneObject().SetActive(false);
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"B"})) << "disabled and inactive ones get no hooks";
  a->SetEnabled(true);
  c->sceneObject().SetActive(true);
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"B", "A", "C"})) << "re-enabled ones join at the end";
}

TEST_F(FrameLists, ChangesMadeByAHookTakeEffectWithoutDisturbingTheWalk) {
  Ticker* a = MakeTicker("A");
  Ticker* b = MakeTicker("B");
  Ticker* c = MakeTicker("C");
  MakeTicker("D");
  // Runs one frame first so that all four have started before the hooks begin to change things.
  world.RunFrame(1.0 / 60);
  // A adds a ticker and destroys B at once; C deactivates itself: the walk goes on with D, the new
  // one waits for its Start.
  a->onUpdate = [&] {
    MakeTicker("E");
    engine::DestroyImmediate(b);
    // Makes this happen in one frame only; a second run would create another E and destroy B again
    // through a dangling pointer.
    a->onUpdate = nullptr;
  };
  c->onUpdate = [&] { c->sceneObject().SetActive(false); };
  // B is gone before its turn, and C is logged because it deactivates itself only during its own
  // Update. E first appears in the next frame, after D.
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"A", "D", "E"}));
}

TEST_F(FrameLists, ManyComponentsComingAndGoingKeepTheOrderOfTheRest) {
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 200; ++i) tickers.push_back(MakeTicker(std::to_string(i)));
  world.RunFrame(1.0 / 60);
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    // Removes 0, 3, 6 and so on up to 198, which is 67 of the 200; the other 133 must keep their
    // order with no gaps or repeats.
    if (i % 3 == 0)
      engine::DestroyImmediate(&tickers[static_cast<size_t>(i)]->sceneObject());
    else
      expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(UpdatesOfOneFrame(), expected);
}

TEST_F(FrameLists, AComponentWithoutAHookIsDroppedFromItsListButKeepsTheOthers) {
  // Ticker has no FixedUpdate; a frame with physics steps still runs its Update and LateUpdate.
  MakeTicker("A");
  world.RunFrame(0.05);
  world.RunFrame(0.05);
  // The log is not cleared between the two frames, so each hook is counted once for each frame.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "A.Update"), 2);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "A.LateUpdate"), 2);
}

TEST_F(FrameLists, AnUnregisteredSubclassKeepsTheHooksItInherits) {
  auto* quiet = SceneObject::Create("Q")->AddComponent<frame_lists_test::QuietTicker>();
  quiet->tag = "Q";
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"Q"}));
  // The second frame shows that the first one did not drop the ticker for having no hooks
  // registered under its own type.
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"Q"}));
}

TEST_F(FrameLists, LiveListsHoldEnabledComponentsOfTheTypeAndItsSubtypes) {
  auto* plain = SceneObject::Create("Plain")->AddComponent<Beacon>();
  auto* bright = SceneObject::Create("Bright")->AddComponent<BrightBeacon>();
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* child = SceneObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  auto* nested = child->AddComponent<Beacon>();
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{plain, bright, nested}));

  plain->SetEnabled(false);
  // Deactivating the parent also takes out the beacon on its child, although that component itself
  // stays enabled.
  parent->SetActive(false);
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{bright}));
  parent->SetActive(true);
  plain->SetEnabled(true);
  // The lists follow the order of enabling: the parent came back before plain, so nested now
  // stands ahead of it.
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{bright, nested, plain}));

  engine::Destroy(bright);
  EXPECT_EQ(LiveBeacons().size(), 3u) << "a deferred destruction leaves at the end of the frame";
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{nested, plain}));
  // Takes the child and its beacon along at once, with no frame run in between.
  engine::DestroyImmediate(parent);
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{plain}));
}

TEST_F(FrameLists, ClosingASceneEmptiesItsPartOfTheLists) {
  engine::Scene& level = world.CreateScene("Level");
  // Create takes no scene, so Level is made active to receive the next objects. Switching back to
  // the first scene, Main from SetUp, puts Kept outside the scene that is closed.
  world.SetActiveScene(&level);
  SceneObject::Create("InLevel")->AddComponent<Beacon>();
  MakeTicker("L");
  world.SetActiveScene(world.scenes().front().get());
  auto* kept = SceneObject::Create("Kept")->AddComponent<Beacon>();
  world.CloseScene(level);
  EXPECT_EQ(LiveBeacons(), (std::vector<Beacon*>{kept}));
  // The ticker L went with its scene, so its hooks no longer run.
  EXPECT_TRUE(UpdatesOfOneFrame().empty());
}

TEST_F(FrameLists, ComponentsBuiltWhileActivationIsHeldJoinWhenTheTreeActivates) {
  world.HoldActivation(true);
  SceneObject* root = SceneObject::Create("Held");
  root->AddComponent<Beacon>();
  // Releasing the hold does not activate what was built under it; the beacon joins the live list
  // only through ActivateTree.
  world.HoldActivation(false);
  EXPECT_TRUE(LiveBeacons().empty());
  world.ActivateTree(*root);
  EXPECT_EQ(LiveBeacons().size(), 1u);
}

TEST_F(FrameLists, TypeTestsFollowTheRegisteredBaseChain) {
  SceneObject* object = SceneObject::Create("Both");
  auto* bright = object->AddComponent<BrightBeacon>();
  // Asking for the base type finds the subtype, and the result is the same component.
  EXPECT_EQ(object->GetComponent<Beacon>(), bright);
  EXPECT_EQ(object->GetComponent<BrightBeacon>(), bright);
  EXPECT_EQ(object->GetComponent<Ticker>(), nullptr);
  // A component of another type gives null instead of a wrong cast.
  EXPECT_EQ(engine::ComponentAs<BrightBeacon>(&object->transform()), nullptr);
  EXPECT_TRUE(BrightBeacon::StaticType().IsA(engine::Component::StaticType()));
  // The test goes up the chain only: a BrightBeacon is a Beacon, but not the other way round.
  EXPECT_FALSE(Beacon::StaticType().IsA(BrightBeacon::StaticType()));
}

}  // namespace
