/*
 * Drives the level host frame by frame for the tests. The scripted games append what happens to
 * them to one shared journal, and the fixture writes level scenes as JSON to a temporary folder,
 * puts them in the build list and pushes the game view that plays them. A test calls UseLevels
 * before StartHost, because the host plays what the build list holds, and then steps frames with
 * the RunUntil helpers. The journal outlives a single test, so SetUp empties it. TearDown fails a
 * test whose log still holds a warning or worse.
 */
#include "core/levelhost/LevelHostFixture.h"

#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdSimulation.h"
#include "sdk/PreferenceStore.h"
#include "text/Localization.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"

namespace levelhost_test {

// UseLevels writes this type name and these two field names into the scene files, so a rename here
// has to be made there too.
OSTRAK_REGISTER(ScriptedGame, "LevelHostTest.ScriptedGame") {
  type.Base<::BaseGame::BaseGame>();
  type.Field("outcome", &ScriptedGame::outcome);
  type.Field("endAfterFrames", &ScriptedGame::endAfterFrames);
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::string ScriptedGame::Level() const { return sceneObject().scene() ? sceneObject().scene()->name() : "?"; }

void ScriptedGame::Awake() {
  // Either engine simulating counts as on, so "sim-off" means both stood still while the level
  // awoke.
  const bool simulating = engine::physics::Physics::autoSimulation() || engine::physics2d::Physics2D::autoSimulation();
  Journal().push_back(Level() + ":Awake:" + (simulating ? "sim-on" : "sim-off"));
}

void ScriptedGame::BeginGame(bool isRefresh) {
  runState = RunState::RUNNING;
  // Counting starts over, so a game that begins again gets its full run of updates.
  frames = 0;
  Journal().push_back(Level() + ":Begin:" + (isRefresh ? "refresh" : "fresh"));
}

void ScriptedGame::EndGame(bool isRefresh) {
  Journal().push_back(Level() + ":End:" + (isRefresh ? "refresh" : "fresh"));
}

void ScriptedGame::UpdateGame(float) {
  // With endAfterFrames at 10, nine updates return here and the tenth sets the result. RUNS_ON
  // matches neither case below, so such a game goes on until something else ends it.
  if (++frames < endAfterFrames) return;
  if (outcome == WINS) SetWin();
  if (outcome == LOSES) SetLose();
}

void LevelHostFixture::SetUp() {
  Journal().clear();
  harness = std::make_unique<testing_support::LevelHarness>();
  Ostrak::PreferenceStore::UseFolder({});
  platformQueue = Platform::StartMainThreadQueue(harness->world());
  // Pending calls and ad state are reached through static functions, so they are reset for each
  // test rather than left to the new harness.
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::AdMediationSdk::SetScripted(true);
  // Every host test reads the English table, so titles and hints read as players see them.
  Localization::Instance()->LoadLanguage("EN", true);
  // Loading the table takes frames; a failure here keeps the test body from running.
  ASSERT_TRUE(RunUntil([] { return !Localization::Instance()->IsLoading(); }, 120));
}

void LevelHostFixture::TearDown() {
  // The templates' clips and bindings must all find their receivers.
  for (const engine::LogEntry& entry : log.entries)
    EXPECT_LT(entry.severity, engine::LogSeverity::Warning) << entry.text;
  // The pointer is only borrowed from the view stack, so it is cleared before the harness goes.
  // The queue was started on the harness's world and is released after it.
  host = nullptr;
  harness.reset();
  platformQueue.reset();
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::AdSimulation::Override(nullptr);
}

void LevelHostFixture::UseLevels(const std::vector<std::pair<std::string, int>>& fixtures,
                                 const std::map<std::string, std::string>& sprites) {
  engine::SceneManager& scenes = harness->world().sceneManager();
  // The scene at index 0 is carried over as the first entry, so the fixture levels start at index
  // 1.
  std::vector<std::string> buildList{scenes.GetScenePathByBuildIndex(0)};
  for (const auto& [name, outcome] : fixtures) {
    engine::Json objects = engine::Json::array();
    // Only a negative outcome leaves the game out; RUNS_ON is 0 and still gets one.
    if (outcome >= 0)
      objects.push_back(
          {{"name", "Game"},
           {"components",
            {{{"type", "LevelHostTest.ScriptedGame"}, {"fields", {{"outcome", outcome}, {"endAfterFrames", 10}}}}}}});
    else
      objects.push_back({{"name", "Scenery"}});
    if (auto sprite = sprites.find(name); sprite != sprites.end())
      objects.push_back({{"name", "Picture"},
                         {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", sprite->second}}}}}}});
    const auto file = levels.path() / (name + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // scene is loaded from it.
    std::ofstream(file) << engine::Json{{"type", "Scene"}, {"objects", objects}}.dump();
    buildList.push_back(file.string());
  }
  scenes.SetBuildList(buildList);
}

GameView& LevelHostFixture::StartHost(const std::vector<std::string>& sequence) {
  GameApplication& app = App();
  app.LoadData();
  app.GenerateLevelList(sequence);
  // The view comes through the callback, so host is waited for. A view of another type casts to
  // null and lets the wait run out.
  UIManager::Instance()->PushView("UI/Views/GameView", UILayer::FOREGROUND,
                                  [this](UIView* view) { host = dynamic_cast<GameView*>(view); });
  EXPECT_TRUE(RunUntil([this] { return host != nullptr; }, 10));
  host->Begin();
  host->SetReady();
  EXPECT_TRUE(RunUntil([this] { return host->GetState() == GameView::State::RUN; }));
  return *host;
}

bool LevelHostFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return harness->RunUntil(done, maxFrames);
}

bool LevelHostFixture::RunUntilRunning(const std::string& level) {
  // On a retry the name matches from the start, so the loading check is what keeps the wait from
  // ending on the old copy of the level.
  return RunUntil([&] {
    return host->GetState() == GameView::State::RUN && host->LevelName() == level && !host->IsLoadingLevel();
  });
}

ResultView* LevelHostFixture::TopResultView() const {
  return UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND);
}

std::vector<std::string> LevelHostFixture::ViewsOn(UILayer layer) const {
  std::vector<std::string> names;
  // Children already destroyed but still attached to the layer are left out.
  for (engine::Transform* child : UIManager::Instance()->LayerTransforms[static_cast<size_t>(layer)]->children())
    if (!child->sceneObject().IsDestroyed()) names.push_back(child->sceneObject().name());
  return names;
}

std::vector<std::string> LevelHostFixture::LevelScenes() const {
  std::vector<std::string> names;
  const engine::SceneManager& scenes = harness->world().sceneManager();
  // Scene 0 is the boot scene, so counting starts at 1.
  for (int i = 1; i < scenes.sceneCount(); ++i) names.push_back(scenes.GetSceneAt(i)->name());
  return names;
}

std::vector<std::string> LevelHostFixture::TakeJournal() {
  std::vector<std::string> taken;
  // The swap leaves the journal empty, so the next call returns only what happened since this one.
  taken.swap(Journal());
  return taken;
}

}  // namespace levelhost_test
