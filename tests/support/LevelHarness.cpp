#include "support/LevelHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace testing_support {

namespace {

// At this step 3600 frames make one minute of game time.
constexpr double kFrameTime = 1.0 / 60.0;

// Level "PinPull_1" with kind "losing" gives Scenes/PinPull_1.losing.json. Whether the file exists
// is not checked here.
std::filesystem::path ScriptBeside(const std::string& level, const char* kind) {
  return std::filesystem::path(OSTRAK_ASSETS_DIR) / "Scenes" / (level + "." + kind + ".json");
}

}  // namespace

std::filesystem::path SolutionScriptPath(const std::string& level) { return ScriptBeside(level, "solution"); }
std::filesystem::path LosingScriptPath(const std::string& level) { return ScriptBeside(level, "losing"); }

std::vector<std::string> ShippedLevels() {
  std::ifstream in(std::filesystem::path(OSTRAK_ASSETS_DIR) / "BuildSettings.json");
  // With exceptions off, a missing or malformed file gives a discarded value, and the caller gets
  // an empty list.
  const engine::Json settings = engine::Json::parse(in, nullptr, false);
  std::vector<std::string> levels;
  if (settings.is_discarded() || !settings.contains("scenes")) return levels;
  // The first scene is the boot scene.
  for (size_t index = 1; index < settings["scenes"].size(); ++index)
    levels.push_back(std::filesystem::path(settings["scenes"][index].get<std::string>()).stem().string());
  return levels;
}

std::vector<std::string> ShippedLevelsOfKind(const std::string& kind) {
  std::vector<std::string> levels = ShippedLevels();
  // The underscore keeps kinds apart that begin alike: "Pin" does not pick up PinPull_1.
  std::erase_if(levels, [&](const std::string& level) { return level.rfind(kind + "_", 0) != 0; });
  return levels;
}

// Levels A and B with seeds 1 and 2 give (A, 1), (A, 2), (B, 1), (B, 2).
std::vector<LevelAndSeed> WithSeeds(const std::vector<std::string>& levels, const std::vector<uint64_t>& seeds) {
  std::vector<LevelAndSeed> played;
  for (const std::string& level : levels)
    for (const uint64_t seed : seeds) played.emplace_back(level, seed);
  return played;
}

std::vector<LevelAndSeed> ShippedLevelsOfKindWithSeeds(const std::string& kind, const std::vector<uint64_t>& seeds) {
  return WithSeeds(ShippedLevelsOfKind(kind), seeds);
}

// The parts are joined by underscores because gtest allows only letters, digits and underscores in
// these names.
std::string LevelAndSeedName(const ::testing::TestParamInfo<LevelAndSeed>& info) {
  return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
}

// Failures are recorded with EXPECT because gtest's ASSERT macros return from the function, which
// a constructor does not allow; the steps after a failed one still run.
LevelHarness::LevelHarness(Options harness) {
  engine::CommandLine options;
  options.headless = !harness.windowed;
  options.seed = harness.seed;
  options.dataDir = dataFolder_.path().string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  const engine::Status configured = engine::Application::Configure(options, OSTRAK_ASSETS_DIR);
  EXPECT_TRUE(configured) << configured.error();
  auto started = engine::StartEngineRuntime(world_, options);
  EXPECT_TRUE(started) << started.error();
  runtime_ = std::move(started).value_or(nullptr);
  // The harness steps a fixed frame time in a window too, so a level must load in the same frames
  // however busy the machine is: no time limit on a frame's building, and the parser waited for.
  engine::SceneManager& scenes = world_.sceneManager();
  // The current budget is taken and only two members changed, so its other settings stay as the
  // runtime set them.
  engine::ActivationBudget budget = scenes.activationBudget();
  budget.milliseconds = std::numeric_limits<double>::infinity();
  budget.waitForParsing = true;
  scenes.SetActivationBudget(budget);

  // The stand-in takes the boot scene's place at build index 0, so the level is the second
  // loaded scene, as it is under the level host.
  std::vector<std::string> buildList{(std::filesystem::path(OSTRAK_TEST_DATA_DIR) / "LevelHost.json").string()};
  // Starts at 1 to leave out the real boot scene, so the levels keep their build indices.
  for (int index = 1; index < scenes.sceneCountInBuildSettings(); ++index)
    buildList.push_back(scenes.GetScenePathByBuildIndex(index));
  scenes.SetBuildList(buildList);
  const auto host = scenes.LoadScene(buildList.front(), engine::LoadSceneMode::Single);
  EXPECT_TRUE(host) << host.error();
  world_.RunFrame(kFrameTime);
}

// Closes scenes from the back of the list until none is left, while the runtime still exists.
LevelHarness::~LevelHarness() {
  // Scene objects go before the systems they are registered with.
  while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
  runtime_.reset();
}

BaseGame::BaseGame* LevelHarness::Load(const std::string& level) {
  // Additive, so the host scene stays loaded beside the level.
  if (const auto loaded = world_.sceneManager().LoadScene(level, engine::LoadSceneMode::Additive); !loaded) {
    ADD_FAILURE() << "level " << level << " did not load: " << loaded.error();
    return nullptr;
  }
  world_.RunFrame(kFrameTime);
  game_ = world_.FindObjectOfType<BaseGame::BaseGame>();
  if (!game_) ADD_FAILURE() << "level " << level << " holds no game";
  return game_.get();
}

// The ASSERT leaves only this method, so a caller that goes on must check for the game itself, as
// PlayThrough does.
void LevelHarness::Begin(bool isRefresh) {
  ASSERT_TRUE(game_) << "no level loaded";
  game_->BeginGame(isRefresh);
  beginFrame_ = engine::Time::frameCount();
}

void LevelHarness::PlayScript(const std::filesystem::path& script) {
  auto parsed = engine::InputScript::Load(script);
  ASSERT_TRUE(parsed) << parsed.error();
  engine::GraphicsRuntime::current()->input().PlayScript(std::move(parsed).value(), engine::Time::frameCount());
}

void LevelHarness::PlayScriptText(std::string_view script) {
  auto parsed = engine::InputScript::Parse(script);
  ASSERT_TRUE(parsed) << script << ": " << parsed.error();
  engine::GraphicsRuntime::current()->input().PlayScript(std::move(parsed).value(), engine::Time::frameCount());
}

// No frame runs between Begin and PlayScript, so the script's timing and framesSinceBegin start
// from the same frame.
bool LevelHarness::PlayThrough(const std::filesystem::path& script, int maxFrames) {
  Begin();
  if (!game_) return false;
  PlayScript(script);
  return RunUntilEnd(maxFrames);
}

void LevelHarness::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) world_.RunFrame(kFrameTime);
}

// The condition is tested before each frame, so one that already holds runs none, and once more at
// the end, so one met by the last frame counts. It can be called twice without a frame between and
// should have no side effects.
bool LevelHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames && !done(); ++frame) world_.RunFrame(kFrameTime);
  return done();
}

bool LevelHarness::RunUntilEnd(int maxFrames) {
  // Without a game the condition stays false and all maxFrames are run.
  return RunUntil([this] { return game_ && game_->HasEnd(); }, maxFrames);
}

uint64_t LevelHarness::framesSinceBegin() const { return engine::Time::frameCount() - beginFrame_; }

bool ShippedLevelTest::PlaysThrough(const std::filesystem::path& script) {
  // Load has already recorded why it failed, so no second failure is added.
  if (!level.Load(levelName())) return false;
  if (level.PlayThrough(script)) return true;
  ADD_FAILURE() << "the level did not end within a minute";
  return false;
}

}  // namespace testing_support
