/*
 * Exercises the singleton bases of the SDK on small component types, and on one plain object
 * outside the scene world. Instance hands out the held component or else searches the open scenes,
 * and the auto-create kinds make an object when the search finds none. Persistent kinds move to
 * the persistent scene, while the others stay in their own scene and go with it. A second
 * component that appears while one is held loses its object only when the frame ends, so the tests
 * run a frame before checking for that.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "sdk/Singleton.h"
#include "sdk/SingletonComponent.h"
#include "sdk/SingletonComponentAutoCreate.h"
#include "sdk/SingletonPersistent.h"
#include "sdk/SingletonPersistentAutoCreate.h"
#include "support/TempFolder.h"

namespace {

class PersistentManager : public Ostrak::SingletonPersistent<PersistentManager> {
  OSTRAK_OBJECT(PersistentManager)

 public:
  std::string label;
};

class AutoManager : public Ostrak::SingletonPersistentAutoCreate<AutoManager> {
  OSTRAK_OBJECT(AutoManager)
};

class SceneHub : public Ostrak::SingletonComponent<SceneHub> {
  OSTRAK_OBJECT(SceneHub)
};

class AutoHelper : public Ostrak::SingletonComponentAutoCreate<AutoHelper> {
  OSTRAK_OBJECT(AutoHelper)
};

class PlainService : public Ostrak::Singleton<PlainService> {
 public:
  int calls = 0;
};

}  // namespace

// The string is the name scene data uses for the type, and label must be registered for the loader
// to fill it from the fields in kLevelScene.
OSTRAK_REGISTER(PersistentManager, "SingletonTest.PersistentManager") {
  type.Base<Ostrak::SingletonPersistent<PersistentManager>>();
  type.Field("label", &PersistentManager::label);
}
OSTRAK_REGISTER(AutoManager, "SingletonTest.AutoManager") {
  type.Base<Ostrak::SingletonPersistentAutoCreate<AutoManager>>();
}
OSTRAK_REGISTER(SceneHub, "SingletonTest.SceneHub") { type.Base<Ostrak::SingletonComponent<SceneHub>>(); }
OSTRAK_REGISTER(AutoHelper, "SingletonTest.AutoHelper") {
  type.Base<Ostrak::SingletonComponentAutoCreate<AutoHelper>>();
}

namespace {

using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneObject;

// The manager sits one level below a root, so a test can see it leave its parent, and the label
// shows that the value came from the scene.
constexpr const char* kLevelScene = R"({"type": "Scene", "objects": [
  {"id": 1, "name": "Holder", "children": [
    {"id": 2, "name": "Manager", "components": [
      {"type": "SingletonTest.PersistentManager", "fields": {"label": "from Level"}}]}]}]})";

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Scenes/Level.json", kLevelScene);
    assets.Write("Scenes/Empty.json", R"({"type": "Scene", "objects": []})");
    engine::Assets::SetRoot(assets.path());
    world.sceneManager().SetBuildList({"Scenes/Level.json", "Scenes/Empty.json"});
  }

  testing_support::TempFolder assets;
  testing_support::LogCapture log;
  // Declared last and so destroyed first: the world goes while the log capture and the asset
  // folder still exist.
  engine::World world;
};

TEST_F(SingletonTest, APersistentManagerFoundInASceneIsFoundByNameAndKnowsItsBase) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("SingletonTest.PersistentManager");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->CanCreate());
  EXPECT_TRUE(type->IsA(Ostrak::SingletonPersistent<PersistentManager>::StaticType()));
  EXPECT_TRUE(type->IsA(engine::Component::StaticType()));
  EXPECT_EQ(engine::TypeRegistry::Find("Ostrak.SingletonPersistent"), nullptr)
      << "generic bases are never named by scene data";
  EXPECT_FALSE(Ostrak::SingletonPersistent<PersistentManager>::StaticType().CanCreate());
}

TEST_F(SingletonTest, APersistentManagerLeavesItsParentSurvivesLoadsAndRejectsTheCopyOfALaterLoad) {
  ASSERT_TRUE(world.sceneManager().LoadScene("Level", LoadSceneMode::Additive));
  PersistentManager* first = PersistentManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->label, "from Level");
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_EQ(first->sceneObject().scene(), &world.persistentScene());
  first->label = "first";

  const auto loaded = world.sceneManager().LoadScene("Level", LoadSceneMode::Additive);
  ASSERT_TRUE(loaded) << loaded.error();
  engine::Scene* second = *loaded;
  ASSERT_EQ(second->GetRootGameObjects().size(), 1u);
  engine::Transform& holder = second->GetRootGameObjects()[0]->transform();
  ASSERT_EQ(holder.childCount(), 1) << "the copy stays where it was loaded";
  // A Ref reads as null once its object is destroyed, so it can be asked after the frame, where a
  // plain pointer would dangle.
  Ref<SceneObject> copyObject(&holder.GetChild(0)->sceneObject());
  EXPECT_TRUE(copyObject->GetComponent<PersistentManager>()) << "the copy goes at the end of the frame";
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(second->GetRootGameObjects().size(), 1u) << "only the copy's own object goes, not its parent";
  EXPECT_EQ(world.FindObjectsOfType<PersistentManager>().size(), 1u);
  EXPECT_EQ(PersistentManager::Instance(), first);

  // Single closes the scenes loaded so far; the manager outlives them because it was moved to the
  // persistent scene at its first load.
  ASSERT_TRUE(world.sceneManager().LoadScene("Empty", LoadSceneMode::Single));
  world.RunFrame(1.0 / 60);
  ASSERT_EQ(PersistentManager::Instance(), first);
  EXPECT_EQ(first->label, "first");
}

TEST_F(SingletonTest, AutoCreateMakesAnObjectNamedAfterTheTypeOnceAndLogsOnlyThen) {
  world.CreateScene("Level");
  // The creation message is a debug line, so debug output is forced on to make it visible to the
  // capture.
  Ostrak::Logger::OverrideDebugForTests(true);
  AutoManager* made = AutoManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), "AutoManager");
  EXPECT_EQ(made->sceneObject().scene(), &world.persistentScene());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Ostrak]Don't have AutoManager on Scene"}));

  log.entries.clear();
  EXPECT_EQ(AutoManager::Instance(), made);
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(SingletonTest, AutoCreateTakesTheFirstOfSeveralAndReportsThem) {
  world.CreateScene("Level");
  auto* a = SceneObject::Create("A")->AddComponent<AutoManager>();
  // Nothing has read Instance yet, so neither of the two rejects the other, and the first read has
  // to choose.
  SceneObject::Create("B")->AddComponent<AutoManager>();
  EXPECT_EQ(AutoManager::Instance(), a);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Ostrak]There is more than one AutoManager in the scene."}));
  EXPECT_EQ(a->sceneObject().scene(), &world.persistentScene());

  Ref<SceneObject> late(SceneObject::Create("Late"));
  late->AddComponent<AutoManager>();
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(late) << "a component created while an instance is held removes its own object";
  EXPECT_EQ(AutoManager::Instance(), a);
}

TEST_F(SingletonTest, ASceneSingletonRejectsDuplicatesAndReadsAsNoneOnceDestroyed) {
  engine::Scene& level = world.CreateScene("Level");
  auto* hub = SceneObject::Create("Hub")->AddComponent<SceneHub>();
  Ref<SceneObject> duplicate(SceneObject::Create("Duplicate"));
  duplicate->AddComponent<SceneHub>();
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(SceneHub::Instance(), hub);
  EXPECT_EQ(hub->sceneObject().scene(), &level) << "it does not survive scene changes";

  // The hub dies with its scene, and Instance must then return null rather than the old pointer,
  // since this kind creates nothing.
  world.CloseScene(level);
  EXPECT_EQ(SceneHub::Instance(), nullptr);
}

TEST_F(SingletonTest, ASceneAutoCreateStaysInItsSceneAndIsForgottenAtQuit) {
  engine::Scene& level = world.CreateScene("Level");
  AutoHelper* made = AutoHelper::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), "AutoHelper");
  EXPECT_EQ(made->sceneObject().scene(), &level);

  // Quit clears the held instance but leaves the component alive, so the next read searches again
  // and must find the same one rather than make a second.
  world.BroadcastApplicationQuit();
  Ostrak::Logger::OverrideDebugForTests(true);
  EXPECT_EQ(AutoHelper::Instance(), made) << "after quit the live component is looked up again";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Ostrak]Don't have AutoHelper on Scene"}));

  // Destroyed at once instead of at the end of a frame, so the very next read finds nothing and
  // has to create.
  engine::DestroyImmediate(&made->sceneObject());
  AutoHelper* next = AutoHelper::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, made);
}

TEST(PlainSingletonTest, TheFirstReadCreatesTheOneInstance) {
  PlainService& first = PlainService::Instance();
  ++first.calls;
  EXPECT_EQ(&PlainService::Instance(), &first);
  // Compared with first.calls, not with 1, so the check also holds if the instance was used before
  // in the same process.
  EXPECT_EQ(PlainService::Instance().calls, first.calls);
}

}  // namespace
