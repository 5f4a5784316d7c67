/*
 * Writes small scenes, templates and assets as JSON into a temporary folder, loads them and checks
 * the objects, references, frame-by-frame progress and error texts that result. The fixture
 * prepares the files, asset root, layers and build settings; tests then overwrite the level or a
 * template before loading it. A load either returns its scene or error directly, or hands back an
 * operation that moves on only as the world runs frames. Linked, the test component, carries a
 * value, a nested record and two references, and notes during Awake whether its partner was
 * already there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/World.h"
#include "support/Succeeded.h"
#include "support/TempFolder.h"

namespace {

// Serves both as a nested value inside a component and as a record read and written on its own.
// The default speed of 1 shows when a file left the member out.
struct Tuning {
  OSTRAK_RECORD(Tuning)
  float speed = 1;
  std::vector<std::string> names;
};

class Linked : public engine::Component {
  OSTRAK_OBJECT(Linked)

 public:
  int value = 0;
  Tuning tuning;
  engine::Ref<Linked> partner;
  engine::Ref<engine::Transform> anchor;
  // Not registered, so a file cannot set it. It has to be taken inside Awake, since a check after
  // loading would pass even if references were resolved too late.
  bool awokeWithPartner = false;
  void Awake() override { awokeWithPartner = static_cast<bool>(partner); }
};

}  // namespace

OSTRAK_REGISTER(Tuning, "SceneLoadingTest.Tuning") {
  type.Field("speed", &Tuning::speed);
  type.Field("names", &Tuning::names);
}

// The names given here are the keys a file may use under "fields"; a key outside this list, such
// as "vaule", is an error.
OSTRAK_REGISTER(Linked, "SceneLoadingTest.Linked") {
  type.Base<engine::Component>();
  type.Field("value", &Linked::value);
  type.Field("tuning", &Linked::tuning);
  type.Field("partner", &Linked::partner);
  type.Field("anchor", &Linked::anchor);
}

namespace {

using engine::SceneObject;

// A refers forward to component 20, which the file defines later. B refers to 1, which is an
// object id and not a component id. The third object places a template and changes one of its
// fields. Altogether this makes five objects, three of them with a Linked.
constexpr const char* kLevel = R"({"type": "Scene", "objects": [
  {"id": 1, "name": "A", "layer": "Item", "position": [1, 2, 3],
   "components": [{"type": "SceneLoadingTest.Linked", "id": 10,
                   "fields": {"value": 7, "tuning": {"names": ["x"]}, "partner": 20, "anchor": 3}}],
   "children": [{"id": 3, "name": "Anchor"}]},
  {"id": 2, "name": "B", "components": [{"type": "SceneLoadingTest.Linked", "id": 20, "fields": {"partner": 1}}]},
  {"name": "FromTemplate", "template": "Prefabs/Thing.json", "position": [5, 0, 0],
   "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 99}}]}
]})";

// Ids count within their own file: anchor 2 means Handle here, although the level also has an
// object 2.
constexpr const char* kThing = R"({"type": "Template", "object": {"id": 1, "name": "Thing",
  "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 1, "anchor": 2}}],
  "children": [{"id": 2, "name": "Handle", "position": [0, 1, 0]}]}})";

class SceneLoadingTest : public ::testing::Test {
 protected:
  // The files must be written before the build settings are read from the root. Googletest's
  // ASSERT macros return from the function and cannot be used in a constructor, hence the EXPECTs.
  SceneLoadingTest() {
    assets.Write("BuildSettings.json", R"({"scenes": ["Scenes/Boot.json", "Scenes/Level.json"]})");
    assets.Write("Scenes/Boot.json", R"({"type": "Scene", "objects": [{"name": "Root"}]})");
    assets.Write("Scenes/Level.json", kLevel);
    assets.Write("Prefabs/Thing.json", kThing);
    engine::Assets::SetRoot(assets.path());
    // A layer's number is its place in this list, counted from 0, so "Item" is 8.
    EXPECT_TRUE(testing_support::Succeeded(
        engine::Layers::Load(engine::Json::parse(R"({"layers": ["Default", "", "", "", "", "UI", "", "", "Item"]})"))));
    EXPECT_TRUE(testing_support::Succeeded(world.sceneManager().LoadBuildSettings()));
  }
  // Layer names are static state and would otherwise stay for tests in other fixtures.
  ~SceneLoadingTest() override { engine::Layers::Reset(); }

  // Replaces the level file and returns the message of the load that must fail. Each call
  // overwrites the text of the one before, so it can be used in a loop.
  std::string LoadError(const std::string& levelText) {
    assets.Write("Scenes/Level.json", levelText);
    const auto loaded = world.sceneManager().LoadScene("Level", engine::LoadSceneMode::Additive);
    EXPECT_FALSE(loaded);
    return loaded.error();
  }

  testing_support::TempFolder assets;
  engine::World world;
};

TEST_F(SceneLoadingTest, BuildsObjectsWithFieldsReferencesAndTemplatesBeforeTheirCreationHooks) {
  const auto loaded = world.sceneManager().LoadScene("Level", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(loaded) << loaded.error();
  engine::Scene* scene = *loaded;
  // Level is second in the build settings, so its index is 1.
  EXPECT_EQ(scene->buildIndex(), 1);
  // Results come in hierarchy order: A, B, then the template instance. The indexes below rely on
  // that.
  auto linked = world.FindObjectsOfType<Linked>();
  ASSERT_EQ(linked.size(), 3u);
  Linked& a = *linked[0];
  EXPECT_EQ(a.sceneObject().layer(), 8);
  EXPECT_EQ(a.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(a.value, 7);
  EXPECT_EQ(a.tuning.speed, 1.f) << "members missing from the file keep their defaults";
  EXPECT_EQ(a.tuning.names, std::vector<std::string>{"x"});
  EXPECT_EQ(a.partner.get(), linked[1]);
  EXPECT_EQ(a.anchor->sceneObject().name(), "Anchor");
  EXPECT_TRUE(a.awokeWithPartner) << "references are resolved before Awake";
  EXPECT_EQ(linked[1]->partner.get(), &a) << "an object id stands for its component of the wanted type";

  Linked& fromTemplate = *linked[2];
  EXPECT_EQ(fromTemplate.sceneObject().name(), "FromTemplate");
  // The scene's component entry changes the template's component of the same type and adds no
  // second one. Value 1 becomes 99, and the anchor, which the entry leaves out, stays as the
  // template set it.
  EXPECT_EQ(fromTemplate.value, 99);
  EXPECT_EQ(fromTemplate.anchor->sceneObject().name(), "Handle");
  EXPECT_EQ(fromTemplate.transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(SceneLoadingTest, ReferencesByPathsOfNamesFindObjectsFromTheRootsOrFromTheReadingObject) {
  // Two placed templates carry children of the same name: only paths that pass through the
  // instance's own name tell them apart, and a template's own path reference stays inside it.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "Pins", "children": [
      {"name": "Left", "template": "Prefabs/Thing.json"},
      {"name": "Right", "template": "Prefabs/Thing.json",
       "components": [{"type": "SceneLoadingTest.Linked", "fields": {"partner": "../Left", "anchor": "./Handle"}}]}]},
    {"name": "Game", "components": [{"type": "SceneLoadingTest.Linked",
      "fields": {"partner": "Pins/Right", "anchor": "Pins/Left/Handle"}}]},
    {"name": "Self", "components": [{"type": "SceneLoadingTest.Linked", "fields": {"anchor": "."}}]}]})");
  // The path starts with the template's own root name, "Thing", although the placed copies are
  // called Left and Right.
  assets.Write("Prefabs/Thing.json", R"({"type": "Template", "object": {"name": "Thing",
    "components": [{"type": "SceneLoadingTest.Linked", "fields": {"anchor": "Thing/Handle"}}],
    "children": [{"name": "Handle"}]}})");
  ASSERT_TRUE(world.sceneManager().LoadScene("Level", engine::LoadSceneMode::Additive));
  std::map<std::string, Linked*> byName;
  // Object names are unique among the four components, so they can serve as keys.
  for (Linked* linked : world.FindObjectsOfType<Linked>()) byName[linked->sceneObject().name()] = linked;
  ASSERT_EQ(byName.size(), 4u);
  Linked& left = *byName["Left"];
  Linked& right = *byName["Right"];
  EXPECT_EQ(left.anchor.get(), left.transform().Find("Handle")) << "a template's path starts at its own root";
  // Right replaces the template's path with "./Handle", which starts at the object that holds the
  // component.
  EXPECT_EQ(right.anchor.get(), right.transform().Find("Handle"));
  // "../Left" climbs from Right to Pins and goes down again to Left.
  EXPECT_EQ(right.partner.get(), &left);
  // The path names an object, and the reference takes that object's Linked, as with object ids.
  EXPECT_EQ(byName["Game"]->partner.get(), &right);
  EXPECT_EQ(byName["Game"]->anchor.get(), left.transform().Find("Handle"));
  EXPECT_EQ(byName["Self"]->anchor.get(), &byName["Self"]->transform());
  EXPECT_TRUE(byName["Game"]->awokeWithPartner) << "paths are resolved before Awake, like ids";
}

TEST_F(SceneLoadingTest, PartsOfAPlacedTemplateTakeTheirOwnOverrides) {
  // The template holds two Linked components, told apart by value: 1 on the root and 5 on the
  // knot. Its anchor path runs two levels down.
  assets.Write("Prefabs/Pin.json", R"({"type": "Template", "object": {"name": "Pin",
    "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 1, "anchor": "Pin/Handle/Knot"}}],
    "children": [{"name": "Handle", "position": [-2, 0, 0], "children": [
                   {"name": "Knot", "layer": "Item", "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 5}}]}]},
                 {"name": "Tip", "position": [2, 0, 0]}]}})");
  // Keys under "parts" are paths from the placed root, without its name. Short Pin changes two of
  // its parts; Long Pin changes none and shows what the template gives by itself.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "Short Pin", "template": "Prefabs/Pin.json", "position": [0, 3, 0],
     "parts": {"Handle": {"position": [-1, 0, 0]},
               "Handle/Knot": {"active": false, "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 9}}]}}},
    {"name": "Long Pin", "template": "Prefabs/Pin.json"}]})");
  ASSERT_TRUE(world.sceneManager().LoadScene("Level", engine::LoadSceneMode::Additive));
  std::map<std::string, engine::Transform*> pins;
  // Value 1 picks out the two roots, since the knots hold 9 and 5.
  for (Linked* linked : world.FindObjectsOfType<Linked>(true))
    if (linked->value == 1) pins[linked->sceneObject().name()] = &linked->transform();
  ASSERT_EQ(pins.size(), 2u);
  const engine::Transform& shortKnot = *pins["Short Pin"]->Find("Handle/Knot");
  EXPECT_EQ(pins["Short Pin"]->Find("Handle")->localPosition(), glm::vec3(-1, 0, 0));
  EXPECT_FALSE(shortKnot.sceneObject().activeSelf());
  EXPECT_EQ(shortKnot.sceneObject().layer(), 8) << "members a part leaves out keep the template's";
  EXPECT_EQ(shortKnot.sceneObject().GetComponent<Linked>()->value, 9);
  // Tip is not listed under "parts" and keeps its place from the template.
  EXPECT_EQ(pins["Short Pin"]->Find("Tip")->localPosition(), glm::vec3(2, 0, 0));
  const engine::Transform& longKnot = *pins["Long Pin"]->Find("Handle/Knot");
  EXPECT_EQ(pins["Long Pin"]->Find("Handle")->localPosition(), glm::vec3(-2, 0, 0)) << "each copy has its own parts";
  EXPECT_EQ(longKnot.sceneObject().GetComponent<Linked>()->value, 5);
  EXPECT_TRUE(longKnot.sceneObject().activeSelf());
}

TEST_F(SceneLoadingTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto operation = world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
  // Must be set before the first frame runs, or the level could activate as soon as it is parsed.
  operation->allowSceneActivation = false;
  // The file is parsed on a loader thread; give it real time.
  for (int i = 0; i < 2000 && operation->progress() < 0.9f; ++i) {
    world.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  // Further frames must change nothing while activation is held back: the operation stays open and
  // no scene is counted.
  for (int i = 0; i < 5; ++i) world.RunFrame(1.0 / 60);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);
  operation->allowSceneActivation = true;
  // No budget is set here, so one frame is enough to build the level and finish.
  world.RunFrame(1.0 / 60);
  ASSERT_TRUE(operation->isDone());
  ASSERT_NE(operation->scene, nullptr);
  EXPECT_EQ(operation->scene->name(), "Level");

  // The scene goes in the next frame, together with its components.
  auto unload = world.sceneManager().UnloadSceneAsync(operation->scene);
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);
  EXPECT_TRUE(world.FindObjectsOfType<Linked>().empty());
}

// With a budget of one object a frame the level is built over several frames, unseen and inert,
// its loaded assets are handed to the preparer, and only then its creation hooks run, together.
TEST_F(SceneLoadingTest, AnActivationWithinABudgetBuildsOverFramesAndWakesTheLevelWhole) {
  std::vector<std::string> prepared;
  std::vector<bool> anyAwakeWhenPrepared;
  world.sceneManager().SetActivationBudget({.objects = 1});
  // For each asset handed over, this notes its path and whether any component of the level was
  // already active at that moment.
  world.sceneManager().SetAssetPreparer([&](engine::Asset& asset) {
    prepared.push_back(asset.AssetPath());
    bool awake = false;
    for (Linked* linked : world.FindObjectsOfType<Linked>()) awake |= linked->isActiveAndEnabled();
    anyAwakeWhenPrepared.push_back(awake);
  });
  auto operation = world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
  std::vector<int> builtPerFrame;
  for (int i = 0; i < 2000 && !operation->isDone(); ++i) {
    world.RunFrame(1.0 / 60);
    builtPerFrame.push_back(world.lastFrameTimings().objectsBuilt);
    // Checked after every unfinished frame. The level must not show a single active component
    // before all of it is ready.
    if (!operation->isDone()) {
      for (Linked* linked : world.FindObjectsOfType<Linked>())
        EXPECT_FALSE(linked->isActiveAndEnabled()) << "frame " << i;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(operation->isDone());
  // An operation is also done when it failed, so the scene is checked separately and the error
  // printed.
  ASSERT_NE(operation->scene, nullptr) << operation->error;
  // A, its child, B and the template instance's two objects, one a frame.
  std::erase(builtPerFrame, 0);
  EXPECT_EQ(builtPerFrame, (std::vector<int>{1, 1, 1, 1, 1}));
  // The level refers to one asset, the template, and it is handed over exactly once.
  EXPECT_EQ(prepared, std::vector<std::string>{"Prefabs/Thing.json"});
  EXPECT_EQ(anyAwakeWhenPrepared, std::vector<bool>{false});
  const auto linked = world.FindObjectsOfType<Linked>();
  ASSERT_EQ(linked.size(), 3u);
  for (Linked* each : linked) EXPECT_TRUE(each->isActiveAndEnabled());
  EXPECT_TRUE(linked[0]->awokeWithPartner) << "references across frames are resolved before Awake";
}

// Runs on the fixed frame time must load in the same frames every time (a recording replays frame
// for frame): the frame after the request waits for the parse instead of trying again later.
TEST_F(SceneLoadingTest, WaitingForParsingALoadTakesTheSameFramesEveryTime) {
  // With waiting switched on no sleep is needed in the loop, and frames that built nothing can be
  // compared too.
  world.sceneManager().SetActivationBudget({.objects = 1, .waitForParsing = true});
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    auto operation = world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
    std::vector<int> builtPerFrame;
    for (int frame = 0; frame < 20 && !operation->isDone(); ++frame) {
      world.RunFrame(1.0 / 60);
      builtPerFrame.push_back(world.lastFrameTimings().objectsBuilt);
    }
    ASSERT_TRUE(operation->isDone());
    ASSERT_NE(operation->scene, nullptr) << operation->error;
    // Five frames build one object each, and a sixth builds none and finishes the operation. No
    // zero comes first, which a late parse would cause.
    EXPECT_EQ(builtPerFrame, (std::vector<int>{1, 1, 1, 1, 1, 0})) << "building starts in the first frame";
    // Each attempt has to start from the same state, so the level is removed before the next one.
    auto unload = world.sceneManager().UnloadSceneAsync(operation->scene);
    world.RunFrame(1.0 / 60);
    ASSERT_TRUE(unload->isDone());
  }
}

// A template instance bigger than a frame's share is built an object at a time too, a template
// inside it included, while paths into it (from its own fields, from the scene and from the
// placing node's parts) still lead where they did.
TEST_F(SceneLoadingTest, ABigTemplateIsBuiltOverSeveralFramesWithItsPathsIntact) {
  assets.Write("Prefabs/Link.json", R"({"type": "Template", "object": {"name": "Link",
    "children": [{"name": "Ring"}, {"name": "Pin"}]}})");
  // The middle child places another template without giving a name, so it keeps "Link" from that
  // template. The root's anchor path leads through it to its Pin.
  assets.Write("Prefabs/Chain.json", R"({"type": "Template", "object": {"name": "Chain",
    "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 1, "anchor": "Chain/Middle/Link/Pin"}}],
    "children": [{"name": "Start"}, {"name": "Middle", "children": [{"template": "Prefabs/Link.json"}]},
                 {"name": "End", "components": [{"type": "SceneLoadingTest.Linked", "fields": {"value": 2}}]}]}})");
  // The "parts" path also reaches into the inner template. The watcher refers to the chain by the
  // id on the placing node and to the chain's end by a path from the scene's roots.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"id": 1, "name": "Chain", "template": "Prefabs/Chain.json", "parts": {"Middle/Link/Ring": {"position": [0, 4, 0]}}},
    {"name": "Watcher", "components": [{"type": "SceneLoadingTest.Linked",
                                         "fields": {"value": 3, "anchor": "Chain/End", "partner": 1}}]}]})");
  // The chain has seven objects, so a share of two has to stop several times inside it.
  world.sceneManager().SetActivationBudget({.objects = 2});
  auto operation = world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
  std::vector<int> builtPerFrame;
  for (int i = 0; i < 2000 && !operation->isDone(); ++i) {
    world.RunFrame(1.0 / 60);
    builtPerFrame.push_back(world.lastFrameTimings().objectsBuilt);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(operation->isDone());
  ASSERT_NE(operation->scene, nullptr) << operation->error;
  std::erase(builtPerFrame, 0);
  // Chain, Start, Middle, Link, Ring, Pin, End and Watcher.
  EXPECT_EQ(builtPerFrame, (std::vector<int>{2, 2, 2, 2}));
  std::map<int, Linked*> byValue;
  // The values 1, 2 and 3 stand for the chain's root, its end and the watcher.
  for (Linked* linked : world.FindObjectsOfType<Linked>()) byValue[linked->value] = linked;
  ASSERT_EQ(byValue.size(), 3u);
  engine::Transform& chain = byValue[1]->transform();
  EXPECT_EQ(byValue[1]->anchor.get(), chain.Find("Middle/Link/Pin"));
  EXPECT_EQ(chain.Find("Middle/Link/Ring")->localPosition(), glm::vec3(0, 4, 0));
  EXPECT_EQ(byValue[3]->anchor.get(), &byValue[2]->transform());
  EXPECT_EQ(byValue[3]->partner.get(), byValue[1]);
}

TEST_F(SceneLoadingTest, AFaultFoundMidwayOrAClosedSceneEndsTheActivationWithNothingLeft) {
  // The fault sits in the third object, so at one object a frame the first two can be built before
  // it is met.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "A", "components": [{"type": "SceneLoadingTest.Linked"}]}, {"name": "B"},
    {"name": "C", "components": [{"type": "NoSuchThing"}]}]})");
  world.sceneManager().SetActivationBudget({.objects = 1});
  // Runs frames until the operation ends, for better or worse. With closeMidway it closes the
  // scene after a frame that built something; the count is checked first because GetSceneAt(0)
  // needs a scene to return.
  const auto finish = [&](const std::shared_ptr<engine::SceneOperation>& operation, bool closeMidway) {
    for (int i = 0; i < 2000 && !operation->isDone(); ++i) {
      world.RunFrame(1.0 / 60);
      if (closeMidway && world.lastFrameTimings().objectsBuilt > 0 && world.sceneManager().sceneCount() > 0)
        world.CloseScene(*world.sceneManager().GetSceneAt(0));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return operation;
  };
  const auto faulty = finish(world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive), false);
  ASSERT_TRUE(faulty->isDone());
  EXPECT_EQ(faulty->scene, nullptr);
  EXPECT_NE(faulty->error.find("unknown component type \"NoSuchThing\""), std::string::npos) << faulty->error;
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);

  // The same fault in the last object of a template, found after its first objects were made.
  assets.Write("Prefabs/Faulty.json", R"({"type": "Template", "object": {"name": "T",
    "components": [{"type": "SceneLoadingTest.Linked"}],
    "children": [{"name": "U"}, {"name": "V", "components": [{"type": "NoSuchThing"}]}]}})");
  assets.Write("Scenes/Level.json",
               R"({"type": "Scene", "objects": [{"name": "A"}, {"template": "Prefabs/Faulty.json"}]})");
  const auto faultyTemplate =
      finish(world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive), false);
  ASSERT_TRUE(faultyTemplate->isDone());
  // The message names the template's file and the place inside it, here the second child's first
  // component, and not just the scene that used it.
  EXPECT_NE(faultyTemplate->error.find("Prefabs/Faulty.json: object.children[1].components[0]"), std::string::npos)
      << faultyTemplate->error;
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);
  // Inactive objects are included, since a level under construction is inactive and a plain search
  // would miss its leftovers.
  EXPECT_TRUE(world.FindObjectsOfType<Linked>(true).empty());
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "A", "components": [{"type": "SceneLoadingTest.Linked"}]}, {"name": "B"},
    {"name": "C", "components": [{"type": "NoSuchThing"}]}]})");
  ASSERT_TRUE(faulty->isDone());
  EXPECT_EQ(faulty->scene, nullptr);
  EXPECT_NE(faulty->error.find("unknown component type \"NoSuchThing\""), std::string::npos) << faulty->error;
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);

  // Valid JSON of the wrong shape: "objects" holds a single object instead of a list.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": {"name": "A"}})");
  const auto notAList = finish(world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive), false);
  ASSERT_TRUE(notAList->isDone());
  EXPECT_NE(notAList->error.find("objects: expected an array"), std::string::npos) << notAList->error;
  EXPECT_EQ(world.sceneManager().sceneCount(), 0);

  // The level is valid again, so closing it is the only thing that can end this load.
  assets.Write("Scenes/Level.json", kLevel);
  const auto closed = finish(world.sceneManager().LoadSceneAsync("Level", engine::LoadSceneMode::Additive), true);
  ASSERT_TRUE(closed->isDone());
  EXPECT_EQ(closed->scene, nullptr);
  EXPECT_NE(closed->error.find("closed while it loaded"), std::string::npos) << closed->error;
  EXPECT_TRUE(world.FindObjectsOfType<Linked>(true).empty());
}

// The text becomes the level file, and the expected part has to occur somewhere in the message.
struct BadScene {
  const char* what;
  std::string text;
  std::string expected;
};

TEST_F(SceneLoadingTest, AnUnusableFileIsReportedWithItsNameTheMemberAndTheFault) {
  // A message runs from the file through the place to the fault, for example
  // objects[0].components[0] and then the unknown type. Places are counted from 0. Several cases
  // check only the later part of the message.
  const BadScene cases[] = {
      {"malformed JSON", R"({"type": "Scene", "objects": [)", "Scenes/Level.json: malformed JSON at byte"},
      {"unknown component", R"({"type": "Scene", "objects": [{"components": [{"type": "Nope"}]}]})",
       "Scenes/Level.json: objects[0].components[0]: unknown component type \"Nope\""},
      {"unknown field",
       R"({"type": "Scene", "objects": [{"components": [{"type": "SceneLoadingTest.Linked", "fields": {"vaule": 1}}]}]})",
       "Scenes/Level.json: objects[0].components[0] (SceneLoadingTest.Linked): unknown field \"vaule\""},
      {"wrong value type",
       R"({"type": "Scene", "objects": [{"components": [{"type": "SceneLoadingTest.Linked", "fields": {"tuning": {"names": [1]}}}]}]})",
       "Scenes/Level.json: objects[0].components[0] (SceneLoadingTest.Linked): fields.tuning.names[0]: expected a "
       "string"},
      {"missing object",
       R"({"type": "Scene", "objects": [{"components": [{"type": "SceneLoadingTest.Linked", "fields": {"partner": 42}}]}]})",
       "fields.partner: refers to object id 42, which this file does not have"},
      {"missing asset", R"({"type": "Scene", "objects": [{"template": "Prefabs/None.json"}]})",
       "objects[0].template: Prefabs/None.json: no such asset"},
      {"unknown layer", R"({"type": "Scene", "objects": [{"layer": "Lava"}]})", "objects[0].layer: no layer \"Lava\""},
      {"duplicate id", R"({"type": "Scene", "objects": [{"id": 1}, {"id": 1}]})", "objects[1].id: id 1 is used twice"},
      {"path to nowhere",
       R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "SceneLoadingTest.Linked", "fields": {"anchor": "A/Missing"}}]}]})",
       "fields.anchor: the path \"A/Missing\" leads nowhere: no object is named \"Missing\" under \"A\""},
      {"ambiguous path",
       R"({"type": "Scene", "objects": [{"name": "A", "children": [{"name": "Knot"}, {"name": "Knot"}],
           "components": [{"type": "SceneLoadingTest.Linked", "fields": {"anchor": "./Knot"}}]}]})",
       "the path \"./Knot\" is ambiguous: two objects are named \"Knot\" under \"A\""},
      {"part that is not there",
       R"({"type": "Scene", "objects": [{"template": "Prefabs/Thing.json", "parts": {"Knob": {"active": false}}}]})",
       "objects[0].parts[\"Knob\"]: the path \"Knob\" leads nowhere: no object is named \"Knob\" under \"Thing\""},
      {"part with children",
       R"({"type": "Scene", "objects": [{"template": "Prefabs/Thing.json", "parts": {"Handle": {"children": []}}}]})",
       "objects[0].parts[\"Handle\"]: a part takes only the members of its own object"},
      {"path above the top",
       R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "SceneLoadingTest.Linked", "fields": {"anchor": "../.."}}]}]})",
       "the path \"../..\" climbs above the top of \"A\""},
  };
  for (const BadScene& c : cases) {
    const std::string error = LoadError(c.text);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    // Every load is additive, so a scene left behind by one case would show up in the count.
    EXPECT_EQ(world.sceneManager().sceneCount(), 0) << c.what << ": nothing of a failed load stays";
  }
  // A name missing from the build settings gives a failed result too.
  EXPECT_FALSE(world.sceneManager().LoadScene("Nowhere", engine::LoadSceneMode::Additive));
}

TEST_F(SceneLoadingTest, CopiesOfLiveObjectsKeepFieldsAndPointInsideTheCopy) {
  ASSERT_TRUE(world.sceneManager().LoadScene("Level", engine::LoadSceneMode::Additive));
  // Index 2 is the object placed from the template, whose anchor lies inside its own tree.
  Linked* original = world.FindObjectsOfType<Linked>()[2];
  // The file says 99, so 123 in the copy shows that it was taken from the live object.
  original->value = 123;
  SceneObject* copy = engine::Instantiate(original->sceneObject());
  auto* copied = copy->GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 123);
  // A reference inside the copied tree is led over to the matching object of the copy: its own
  // Handle, not the original's.
  EXPECT_NE(copied->anchor.get(), original->anchor.get());
  EXPECT_EQ(copied->anchor->sceneObject().name(), "Handle");
  EXPECT_TRUE(copied->anchor->IsChildOf(&copy->transform()));

  Linked* a = world.FindObjectsOfType<Linked>()[0];
  Linked* aCopy = engine::Instantiate(a->sceneObject())->GetComponent<Linked>();
  // A's partner is B, outside the tree, so the copy and the original share it.
  EXPECT_EQ(aCopy->partner.get(), a->partner.get()) << "references leaving the copied tree stay as they were";

  auto thing = engine::Assets::Load<engine::Template>("Prefabs/Thing.json");
  ASSERT_TRUE(thing);
  // The new parent stands at (1, 2, 3). The template gives its root no position, so the local
  // place is zero and not shifted to make up for the parent.
  SceneObject* placed = engine::Instantiate(*thing, &a->transform());
  EXPECT_EQ(placed->transform().parent(), &a->transform());
  EXPECT_EQ(placed->transform().localPosition(), glm::vec3(0, 0, 0)) << "the template's local placement is kept";
}

TEST(JsonRecordTest, WritesMembersInDeclarationOrderAndReadsPartialRecords) {
  Tuning tuning;
  tuning.speed = 2.5f;
  tuning.names = {"a", "b"};
  // The text is compact, and the members follow the order in which they were registered.
  EXPECT_EQ(engine::ToJsonText(tuning), R"({"speed":2.5,"names":["a","b"]})");
  Tuning read;
  // An unknown member is passed over here, unlike in a component's fields, and the missing speed
  // keeps its default.
  EXPECT_TRUE(engine::FromJsonText(R"({"names": ["z"], "other": 1})", read));
  EXPECT_EQ(read.speed, 1.f);
  EXPECT_EQ(read.names, std::vector<std::string>{"z"});
  EXPECT_FALSE(engine::FromJsonText(R"({"speed": "fast"})", read));
  EXPECT_EQ(read.names, std::vector<std::string>{"z"}) << "a failed read leaves the record as it was";
  EXPECT_FALSE(engine::FromJsonText("{oops", read));
}

}  // namespace

namespace {

// An asset that can refer to another of its own kind, which is all a loop across files needs.
class Chained : public engine::Asset {
  OSTRAK_OBJECT(Chained)

 public:
  std::shared_ptr<Chained> next;
};

}  // namespace

OSTRAK_REGISTER(Chained, "SceneLoadingTest.Chained") {
  type.Base<engine::Asset>();
  type.Field("next", &Chained::next);
}

namespace {

TEST(AssetLoadingTest, AssetsThatReferToEachOtherAreRefusedInsteadOfRecursingForever) {
  testing_support::TempFolder assets;
  // A leads to B and B back to A. C leads to B2, whose null ends the chain, so a refusal of every
  // reference would be noticed as well.
  assets.Write("A.json", R"({"type": "SceneLoadingTest.Chained", "fields": {"next": "B.json"}})");
  assets.Write("B.json", R"({"type": "SceneLoadingTest.Chained", "fields": {"next": "A.json"}})");
  assets.Write("C.json", R"({"type": "SceneLoadingTest.Chained", "fields": {"next": "B2.json"}})");
  assets.Write("B2.json", R"({"type": "SceneLoadingTest.Chained", "fields": {"next": null}})");
  engine::Assets::SetRoot(assets.path());
  // Loading A needs B, which needs A again while it is still being loaded. The result must be an
  // error and not endless recursion.
  const auto loop = engine::Assets::TryLoad("A.json");
  ASSERT_FALSE(loop);
  EXPECT_NE(loop.error().find("refers back to itself"), std::string::npos) << loop.error();
  // Loading C brings in B2 along with it, as the value of its "next" field.
  auto chain = engine::Assets::Load<Chained>("C.json");
  ASSERT_TRUE(chain);
  EXPECT_TRUE(chain->next) << "a chain without a loop loads";
}

}  // namespace
