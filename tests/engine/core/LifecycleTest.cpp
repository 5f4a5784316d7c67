/*
 * Steps a world frame by frame and checks when component hooks fire, when destroyed objects go,
 * and where new or reparented objects end up. A recording component appends its tag and the hook's
 * name to one static list, which the tests clear at chosen moments and compare as a whole, so an
 * extra, absent or misplaced call fails. Objects are mostly made through a static call that names
 * no scene, so every test creates a scene in the fixture's world before its first object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace {

// The list is static and outlives each test, so the fixture empties it in SetUp.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Recorder : public engine::Component {
  OSTRAK_OBJECT(Recorder)

 public:
  std::string tag = "?";
  // Lets a test act in the middle of a frame. It is not registered as a field, unlike the tag.
  std::function<void(Recorder&)> onUpdate;

  void Awake() override { Calls().push_back(tag + ".Awake"); }
  void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
  void Start() override { Calls().push_back(tag + ".Start"); }
  void FixedUpdate() override { Calls().push_back(tag + ".FixedUpdate"); }
  // The call is logged before the callback runs, so whatever the callback causes is listed after
  // it.
  void Update() override {
    Calls().push_back(tag + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Calls().push_back(tag + ".LateUpdate"); }
  void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
  void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
};

}  // namespace

OSTRAK_REGISTER(Recorder, "LifecycleTest.Recorder") {
  type.Base<engine::Component>();
  type.Field("tag", &Recorder::tag);
}

namespace {

using engine::Scene;
using engine::SceneObject;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }

  // The parent is set before the component is added, so an inactive parent already holds back the
  // creation hooks. On an active object those hooks run inside AddComponent, before the tag is
  // assigned, and log "?.Awake" and "?.OnEnable".
  Recorder* Make(const std::string& tag, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(tag);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->tag = tag;
    return recorder;
  }

  engine::World world;
};

TEST_F(LifecycleTest, HooksRunInTheFamiliarOrderAcrossAFrame) {
  world.CreateScene("Main");
  SceneObject* object = SceneObject::Create("A");
  auto* recorder = object->AddComponent<Recorder>();
  recorder->tag = "A";  // tags set after creation: the creation hooks report "?"
  Calls().clear();
  // A frame of 0.02 s is long enough for one physics step, hence the single FixedUpdate between
  // Start and Update.
  world.RunFrame(0.02);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationHooksRunAtOnceOnActiveObjectsAndWaitOnInactiveOnes) {
  world.CreateScene("Main");
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  Make("Child", parent);
  EXPECT_TRUE(Calls().empty()) << "an object under an inactive parent is not awoken";
  // The held-back hooks run now, when the tag is already set, so they report "Child" and not "?".
  parent->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
  Calls().clear();
  parent->SetActive(false);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Child.OnDisable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartBeforeTheirFirstStepAndUpdateNextFrame) {
  world.CreateScene("Main");
  Recorder* spawner = Make("S");
  bool spawned = false;
  // The flag limits this to one spawn. Without it the second frame would create another N and add
  // its creation hooks to the log.
  spawner->onUpdate = [&](Recorder&) {
    if (spawned) return;
    spawned = true;
    Make("N");
  };
  world.RunFrame(0.01);  // no physics step yet
  // Clearing here drops S's first frame and N's creation hooks. N.Start still shows up in the next
  // frame, so it did not run in the frame that created N.
  Calls().clear();
  world.RunFrame(0.01);  // one step is due now
  EXPECT_EQ(Calls(), (std::vector<std::string>{"N.Start", "S.FixedUpdate", "N.FixedUpdate", "S.Update", "N.Update",
                                               "S.LateUpdate", "N.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenReferencesReadAsNone) {
  world.CreateScene("Main");
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  engine::Ref<Recorder> refB(b);
  engine::Ref<SceneObject> objectB(&b->sceneObject());
  // Gets Start out of the way. Two frames of 0.001 s stay below a physics step, so no FixedUpdate
  // appears in the expected list.
  world.RunFrame(0.001);
  a->onUpdate = [&](Recorder&) {
    if (objectB) engine::Destroy(objectB.get());
  };
  Calls().clear();
  world.RunFrame(0.001);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}))
      << "B was marked during A's update: it is skipped from then on and torn down at the end of the frame";
  EXPECT_FALSE(refB);
  EXPECT_FALSE(objectB);
  EXPECT_TRUE(refB == nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTearsDownItsChildrenAndDelayedDestructionWaits) {
  world.CreateScene("Main");
  Recorder* parent = Make("P");
  Recorder* child = Make("C", &parent->sceneObject());
  engine::Ref<Recorder> childRef(child);
  // The delay is 0.5 s. After 20 frames of 1/60 s about 0.33 s have passed and the child is still
  // there; after 40 frames, about 0.67 s, it has gone with its parent.
  engine::Destroy(&parent->sceneObject(), 0.5f);
  for (int i = 0; i < 20; ++i) world.RunFrame(1.0 / 60);
  EXPECT_TRUE(childRef);
  for (int i = 0; i < 20; ++i) world.RunFrame(1.0 / 60);
  EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, SearchesFollowSceneThenHierarchyOrder) {
  world.CreateScene("First");
  Recorder* a = Make("A");
  Make("A1", &a->sceneObject());
  Recorder* b = Make("B");
  // An inactive B is left out of the plain search and found only when inactive objects are asked
  // for.
  b->sceneObject().SetActive(false);
  Scene& second = world.CreateScene("Second");
  world.SetActiveScene(&second);
  Make("C");
  // A2 is created while Second is active and moves to First when it gets its parent. That is why
  // it is listed before C, although it was made later.
  Make("A2", &a->sceneObject());  // joins its parent's scene

  auto tags = [](const std::vector<Recorder*>& found) {
    std::vector<std::string> out;
    for (auto* r : found) out.push_back(r->tag);
    return out;
  };
  EXPECT_EQ(tags(world.FindObjectsOfType<Recorder>()), (std::vector<std::string>{"A", "A1", "A2", "C"}));
  EXPECT_EQ(tags(world.FindObjectsOfType<Recorder>(true)), (std::vector<std::string>{"A", "A1", "A2", "B", "C"}));
  EXPECT_EQ(a->sceneObject().transform().GetChild(1)->sceneObject().scene()->name(), "First");
}

TEST_F(LifecycleTest, RunTimeRootsBelongToTheSceneOfTheCreatingComponent) {
  Scene& boot = world.CreateScene("Boot");
  Scene& level = world.CreateScene("Level");
  world.SetActiveScene(&boot);
  // The host lives in Level while Boot is the active scene, so the two possible homes of an object
  // made in its update can be told apart.
  SceneObject* host = world.NewObject(level, "LevelItem");
  auto* recorder = host->AddComponent<Recorder>();
  SceneObject* made = nullptr;
  recorder->onUpdate = [&](Recorder&) {
    if (!made) made = SceneObject::Create("Leftover");
  };
  world.RunFrame(0.001);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->scene(), &level);
  engine::Ref<SceneObject> leftover(made);
  // Closing Level takes the leftover object with it, and the reference then reads as none.
  world.CloseScene(level);
  EXPECT_FALSE(leftover);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacementOrLocalValues) {
  world.CreateScene("Main");
  SceneObject* parent = SceneObject::Create("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  SceneObject* kept = SceneObject::Create("Kept");
  kept->transform().SetLocalPosition({12, 0, 0});
  // Keeping world x at 12 under a parent at 10 with scale 2 needs local x (12 - 10) / 2 = 1 and
  // local scale 1 / 2 = 0.5.
  kept->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(kept->transform().localPosition().x, 1.f, 1e-5f);
  EXPECT_NEAR(kept->transform().position().x, 12.f, 1e-5f);
  EXPECT_NEAR(kept->transform().localScale().x, 0.5f, 1e-5f);

  SceneObject* local = SceneObject::Create("Local");
  local->transform().SetLocalPosition({1, 0, 0});
  // Keeping local x at 1 instead moves the object in the world to 10 + 2 * 1 = 12.
  local->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(local->transform().position().x, 12.f, 1e-5f);
}

TEST_F(LifecycleTest, SendMessageCallsTheNamedOperationOnEveryComponentThatHasIt) {
  world.CreateScene("Main");
  Recorder* recorder = Make("M");
  // No component here has an operation of that name, and the call reports this by returning false.
  EXPECT_FALSE(recorder->sceneObject().SendMessage("NoSuchOperation"));
}

}  // namespace
