/*
 * Starts the game's runtime inside a test, loads the boot scene and then advances it frame by
 * frame under the test's control. The constructor does the whole start in a fixed order: options,
 * preference store and reset services first, then the runtime and platform queue, then the build
 * list and the boot scene. Failures there are recorded as test failures but do not stop the
 * constructor. RunFrame is the single step that the other run methods repeat. The destructor takes
 * things down again and clears process-wide settings for the next run.
 */
#include "core/boot/BootRun.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/AutoPlayer.h"
#include "core/Boot.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/RunReport.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestSystem.h"
#include "platform/MainThreadQueue.h"
#include "sdk/GameInfo.h"
#include "sdk/PreferenceStore.h"
#include "support/ServiceReset.h"

namespace boot_test {
namespace {

std::string LevelScene(const FixtureLevel& level) {
  return R"({"type": "Scene", "objects": [{"name": "Game", "components": [)"
         R"({"type": "BootTest.TapGame", "fields": {"tapsToWin": )" +
         std::to_string(level.tapsToWin) + "}}]}]}";
}

}  // namespace

std::string TapSolution(int taps) {
  std::string script = "[";
  for (int tap = 0; tap < taps; ++tap) {
    // Three taps begin at frames 30, 60 and 90, and each ends two frames later. Zero taps give an
    // empty list.
    const int frame = 30 * (tap + 1);
    if (tap > 0) script += ",\n";
    script += R"({"frame": )" + std::to_string(frame) + R"(, "id": 0, "phase": "began", "x": 540, "y": 1170},)" +
              R"({"frame": )" + std::to_string(frame + 2) + R"(, "id": 0, "phase": "ended", "x": 540, "y": 1170})";
  }
  return script + "]";
}

BootRun::BootRun(const std::filesystem::path& dataDir, BootSetup setup) {
  engine::CommandLine options;
  options.headless = !setup.windowed;
  // A fixed seed gives each run the same random sequence.
  options.seed = 7;
  options.dataDir = dataDir.string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  options.offline = setup.offline;
  options.autoplay = setup.autoplay;
  options.reportFile = setup.reportFile;
  if (!setup.gameInfoOverrides.empty())
    options.gameInfoFile = levels_.Write("GameInfo.json", setup.gameInfoOverrides).string();
  const engine::Status configured = engine::Application::Configure(options, OSTRAK_ASSETS_DIR);
  EXPECT_TRUE(configured) << configured.error();
  Ostrak::PreferenceStore::UseFolder(dataDir);
  // The GameInfo asset is changed in place by --game-info; each run starts from the shipped one.
  engine::Assets::ClearCache();
  testing_support::ResetServicesAndStandIns();
  // Test machines may have no network interface at all; the backends of these tests are on loopback.
  if (!setup.offline)
    engine::Reachability::SetForcedReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  const engine::Status report = engine::RunReport::Open(setup.reportFile);
  EXPECT_TRUE(report) << report.error();

  auto started = engine::StartEngineRuntime(world_, options);
  EXPECT_TRUE(started) << started.error();
  // If the start failed, the failure is already recorded and the pointer is simply left null.
  runtime_ = std::move(started).value_or(nullptr);
  platformQueue_ = Platform::StartMainThreadQueue(world_);
  const auto gameInfo = Ostrak::GameInfo::LoadForRun();
  EXPECT_TRUE(gameInfo) << gameInfo.error();

  engine::SceneManager& scenes = world_.sceneManager();
  // Boot comes first in the list, so the fixture levels take the positions from 1 on, in the order
  // the test gave them.
  std::vector<std::string> buildList{"Scenes/Boot.json"};
  for (const FixtureLevel& level : setup.levels) {
    buildList.push_back(levels_.Write(level.name + ".json", LevelScene(level)).string());
    if (level.withSolution) levels_.Write(level.name + ".solution.json", TapSolution(level.tapsToWin));
  }
  scenes.SetBuildList(buildList);
  const auto boot = scenes.LoadScene(buildList.front(), engine::LoadSceneMode::Single);
  EXPECT_TRUE(boot) << boot.error();
  if (setup.autoplay) engine::SceneObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  // Taken last, so that Seconds does not count the time the setup itself needed.
  loadedAt_ = engine::Time::realtimeSinceStartupAsDouble();
}

BootRun::~BootRun() {
  // Scene objects go before the systems they are registered with.
  while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
  // The queue and the runtime go in the reverse order of their creation, while the world they were
  // started with still exists.
  platformQueue_.reset();
  runtime_.reset();
  // Work still waiting for the main thread belongs to this run and must not reach the next one in
  // the same process.
  Platform::MainThreadQueue::DropPending();
  engine::RunReport::Close();
  engine::Reachability::SetForcedReachability(std::nullopt);
  engine::Reachability::SetForcedOffline(false);
  Ostrak::PreferenceStore::UseFolder({});
}

void BootRun::RunFrame() {
  if (beforeFrame) beforeFrame();
  // A request in flight is answered by another process or thread; give it a moment of real time.
  if (engine::WebRequestSystem::Instance().activeRequestCount() > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  // The frame gets the same 1/60 s however long the sleep took.
  world_.RunFrame(kFrameTime);
}

void BootRun::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame();
}

bool BootRun::RunUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is checked before each frame, so one that already holds runs no frames, and once
  // more at the end, so the last frame counts too. It must therefore bear being called again after
  // it was true.
  for (int frame = 0; frame < maxFrames && !done(); ++frame) RunFrame();
  return done();
}

bool BootRun::RunUntilBootFinished(int maxFrames) {
  // The boot object may not exist yet in the first frames, so it is checked before it is asked.
  // The default limit of 1800 frames is 30 simulated seconds.
  return RunUntil([this] { return boot() && boot()->IsBootFinished(); }, maxFrames);
}

double BootRun::Seconds() const { return engine::Time::realtimeSinceStartupAsDouble() - loadedAt_; }

Boot* BootRun::boot() const { return Boot::Instance(); }

}  // namespace boot_test
