// The boot's ordering rules, on the real boot scene: how long the splash stays, which
// configuration a new build takes offline and when it remembers its build number, when the
// first-run notice comes, what a return to the game does before and after the boot, and the
// whole online boot against the development backend.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/AdMediation.h"
#include "core/boot/BootRun.h"
#include "core/boot/HeldBackend.h"
#include "core/Boot.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "core/SplashScreen.h"
#include "engine/app/Application.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/ads/AdSimulation.h"
#include "sdk/DeviceInfo.h"
#include "sdk/GameConfig.h"
#include "sdk/GameInfo.h"
#include "sdk/NewVersionChecker.h"
#include "sdk/OstrakHelperCallback.h"
#include "events/BasicEvent.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "sdk/TrackingManager.h"
#include "sdk/Utils.h"
#include "support/DevServer.h"
#include "support/LevelHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"

namespace boot_test {
namespace {

using testing_support::TempFolder;

// True from the moment the splash exists in the world until its object is gone, so a splash that
// is still fading out counts as shown.
bool SplashShown(engine::World& world) { return world.FindObjectOfType<SplashScreen>() != nullptr; }
bool GameViewPushed(engine::World& world) { return world.FindObjectOfType<GameView>() != nullptr; }
// The search is for the general UIView type, so the notice is told apart by its scene object's
// name; renaming that object would make this answer false while the notice is up.
bool NoticeShown(engine::World& world) {
  for (const UIView* view : world.FindObjectsOfType<UIView>())
    if (view->sceneObject().name() == "PlayApartView") return true;
  return false;
}

// The fragment has to lie within one logged line; text spread over two lines is not found.
bool Logged(const testing_support::LogCapture& log, const std::string& fragment) {
  for (const std::string& line : log.Lines())
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

// A file that cannot be opened gives an empty list and no error, so a caller checks for emptiness
// before taking the first line.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// --- the splash stays at least three seconds, and as long as the services need ---

struct SplashCase {
  // Game time at which the held backend is released, on the same clock as the field below.
  double servicesSeconds;
  double levelHostAfter;  // seconds since the boot began
};

class SplashDurationTest : public testing::TestWithParam<SplashCase> {};

// Brackets the host's arrival from both sides: not before the later of the two conditions, and
// less than half a second after it. The fast row therefore expects 3.0 to 3.5 seconds, the slow
// one 5.0 to 5.5.
TEST_P(SplashDurationTest, TheLevelHostComesOnlyOnceTheServicesAreDoneAndThreeSecondsHavePassed) {
  const SplashCase& row = GetParam();
  TempFolder data;
  // Declared before the run, and so destroyed after it, because the run's frame callback refers to
  // it.
  HeldBackend backend;
  // Held before the first Poll, so that even the boot's earliest requests wait for the release.
  backend.Hold();
  BootRun run(data.path(), {.offline = false,
                            .gameInfoOverrides = backend.GameInfoOverrides(),
                            .reportFile = (data.path() / "report.jsonl").string()});
  // Release comes before Poll, so requests already waiting are answered in the very frame the time
  // is reached. Later frames repeat the release without effect, and later requests are answered as
  // soon as they have been read whole.
  run.beforeFrame = [&] {
    if (run.Seconds() >= row.servicesSeconds) backend.Release();
    backend.Poll();
  };
  ASSERT_TRUE(run.RunUntil([&] { return GameViewPushed(run.world()); }, 60 * 10));
  // Taken at once, before more frames move the clock on.
  const double hostAt = run.Seconds();
  EXPECT_GE(hostAt, row.levelHostAfter);
  EXPECT_LT(hostAt, row.levelHostAfter + 0.5) << "the host comes as soon as it may";
  EXPECT_TRUE(SplashShown(run.world())) << "the splash is still up while the host comes in";
  EXPECT_EQ(GameApplication::Instance()->LevelList(), std::optional(backend.levels)) << "the backend's configuration";

  ASSERT_TRUE(run.RunUntil([&] { return run.boot()->IsBootLoaded(); }, 60 * 10));
  EXPECT_FALSE(SplashShown(run.world()));
  ASSERT_TRUE(run.RunUntilBootFinished());
  // The report holds one JSON value per line, and the boot's entry has to be the first.
  const std::vector<std::string> report = ReadLines(data.path() / "report.jsonl");
  ASSERT_FALSE(report.empty());
  const engine::Json boot = engine::Json::parse(report.front());
  EXPECT_EQ(boot.at("event"), "boot");
  EXPECT_GE(boot.at("seconds").get<double>(), row.levelHostAfter);
  // The reported boot ends later than the host's arrival: between 3 and 7 seconds in the fast row,
  // between 5 and 9 in the slow one.
  EXPECT_LT(boot.at("seconds").get<double>(), row.levelHostAfter + 4) << "the splash's fade and sound logo";
}

// In the first row the services finish early and the three-second minimum decides; in the second
// they outlast it and decide themselves.
INSTANTIATE_TEST_SUITE_P(Services, SplashDurationTest, testing::Values(SplashCase{1.2, 3.0}, SplashCase{5.0, 5.0}),
                         [](const testing::TestParamInfo<SplashCase>& row) {
                           return row.param.servicesSeconds < 3 ? std::string("Fast") : std::string("Slow");
                         });

// --- the first run of a new build ignores the cached configuration offline ---

struct BuildCase {
  const char* name;
  // Written as the stored build number before the tested boot starts.
  const char* storedBuild;
  // Configuration id the boot is expected to have stored by the time the level host appears.
  const char* deliveredConfig;
};

class NewBuildTest : public testing::TestWithParam<BuildCase> {};

// Two runs share one data folder. The first only plants a cached configuration and a build number;
// the second is the boot under test, looked at once when the level host appears and again when the
// boot has loaded.
TEST_P(NewBuildTest, OfflineTheCacheServesOnlyTheBuildThatWroteIt) {
  const BuildCase& row = GetParam();
  TempFolder data;
  {
    // A cache and a build number from an earlier run.
    BootRun earlier(data.path(), {.offline = true, .levels = {}});
    Ostrak::GameConfig cached;
    cached.cfgId = "cached";
    cached.levelsData = {"PinPull_1"};
    ASSERT_TRUE(Ostrak::Utils::SaveFile(cached, "save.bin"));
    Ostrak::OfflineData::SetString(Ostrak::SaveString::BUILD_NUMBER, row.storedBuild);
  }
  BootRun run(data.path());
  ASSERT_TRUE(run.RunUntil([&] { return GameViewPushed(run.world()); }, 60 * 10));
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::CFGID), row.deliveredConfig);
  // Reading the number here, between the host's arrival and the end of the boot, pins the order: a
  // boot broken off at this point still counts as the first run of the new build next time.
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::BUILD_NUMBER), row.storedBuild)
      << "the build number is stored only at the end of the boot";
  ASSERT_TRUE(run.RunUntil([&] { return run.boot()->IsBootLoaded(); }, 60 * 10));
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::BUILD_NUMBER), run.boot()->gameInfo->buildNumber);
}

// Both rows have the same cache on disk and differ only in the stored number: "0" makes the boot
// pass over the cache, "1" lets it use it.
INSTANTIATE_TEST_SUITE_P(StoredBuild, NewBuildTest,
                         testing::Values(BuildCase{"NewBuild", "0", "localConfig"},
                                         BuildCase{"SameBuild", "1", "cached"}),
                         [](const testing::TestParamInfo<BuildCase>& row) { return std::string(row.param.name); });

// --- the first-run notice ---

TEST(FirstRunNotice, ComesOnTheFirstBootOnlyAndAfterTheAdsAreInitialised) {
  TempFolder data;
  {
    BootRun first(data.path());
    bool adsReadyWhenNoticeCame = false;
    bool noticeSeen = false;
    // Looks before each frame and notes the ads' state at the first sighting only. Without the
    // early return later frames would overwrite it, and a notice that came too early would go
    // unnoticed.
    first.beforeFrame = [&] {
      if (noticeSeen || !NoticeShown(first.world())) return;
      noticeSeen = true;
      adsReadyWhenNoticeCame = Ostrak::AdMediation::Instance()->IsInitialized();
    };
    ASSERT_TRUE(first.RunUntilBootFinished());
    first.RunFrames(2);
    // The callback runs ahead of a frame, so a notice that appeared in the last frame run has not
    // been looked for yet; this call by hand makes up for it.
    first.beforeFrame();
    ASSERT_TRUE(noticeSeen);
    EXPECT_TRUE(adsReadyWhenNoticeCame);
    EXPECT_TRUE(GameApplication::Instance()->HasSetupAdNetworks());
    EXPECT_TRUE(Ostrak::OfflineData::GetBool(Ostrak::SaveString::PLAY_APART));
    EXPECT_TRUE(first.RunUntil([] { return !UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY); }, 60))
        << "the notice stays until the player closes it";
  }
  // Starts on the same folder after the first run is gone, so the stored flag is what has to keep
  // the notice away.
  BootRun second(data.path());
  ASSERT_TRUE(second.RunUntilBootFinished());
  // Gives a late notice some frames to turn up before its absence is checked.
  second.RunFrames(30);
  EXPECT_FALSE(NoticeShown(second.world()));
  EXPECT_TRUE(UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY));
}

TEST(FirstRunNotice, TheFirstLevelsHintKeepsItsWholeTimeForWhenTheNoticeIsClosed) {
  TempFolder data;
  auto slowAds = std::make_shared<Platform::AdSimulation>();
  slowAds->sdkStartDelay = 8;  // the notice comes long after the hint would have timed out
  // Set before the run is built, so that the ads this boot starts take the eight-second delay.
  Platform::AdSimulation::Override(slowAds);
  BootRun run(data.path());
  ASSERT_TRUE(run.RunUntilBootFinished());
  Platform::AdSimulation::Override(nullptr);
  const GameView* host = UIManager::Instance()->GetActiveView<GameView>(UILayer::FOREGROUND);
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(run.RunUntil([&] { return NoticeShown(run.world()); }, 60));
  // These 360 frames are more than the 300 or so after which the hint goes away below, so it can
  // still be up only if its time stands still behind the notice.
  run.RunFrames(6 * 60);
  EXPECT_TRUE(host->IsDialogShown()) << "the hint waits behind the notice";

  UIManager::Instance()->PopView(UILayer::OVERLAY);
  // The count below starts from an empty overlay layer, not from the request to close the view.
  ASSERT_TRUE(run.RunUntil([] { return UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY); }, 120));
  // After 290 frames the hint must still be there and after 310 it must be gone. The countdown
  // thus takes its full 300 frames from the closing, with ten frames of tolerance on either side.
  run.RunFrames(5 * 60 - 10);
  EXPECT_TRUE(host->IsDialogShown());
  run.RunFrames(20);
  EXPECT_FALSE(host->IsDialogShown());
}

// Native code addresses the receiver of its messages by the name of its object.
TEST(BootScene, HoldsTheNativeCallbackReceiverOnItsNamedObjectWithItsChannel) {
  TempFolder data;
  BootRun run(data.path());
  run.RunFrames(2);
  const auto receivers = run.world().FindObjectsOfType<Ostrak::OstrakHelperCallback>();
  // With a second receiver of the same name a message sent by name would have no single target.
  ASSERT_EQ(receivers.size(), 1u);
  engine::SceneObject& receiver = receivers[0]->sceneObject();
  EXPECT_EQ(receiver.name(), Ostrak::OstrakHelperCallback::OBJECT_NAME);
  ASSERT_NE(receivers[0]->ApplePencilTap, nullptr);

  int taps = 0;
  engine::SceneObject& listening = *engine::SceneObject::Create("PencilListener");
  // Switched off while the listener is put together, so that it becomes active only once its Event
  // and Response are set.
  listening.SetActive(false);
  auto* listener = listening.AddComponent<BasicEventListener>();
  listener->Event = receivers[0]->ApplePencilTap;
  listener->Response.AddListener([&] { ++taps; });
  listening.SetActive(true);
  // The handler is given by its method name as text, as native code does. The message has to
  // travel from the receiver through its channel to the listener, and raise exactly one tap.
  EXPECT_TRUE(receiver.SendMessage("OnApplePencil", std::string("pressure=0.4")));
  EXPECT_EQ(taps, 1);
}

// --- returning to the game ---

TEST(ApplicationFocus, BeforeTheBootHasCompletedOnlyTheLineIsLogged) {
  testing_support::LogCapture log;
  Ostrak::Logger::OverrideDebugForTests(true);
  TempFolder data;
  HeldBackend backend;
  backend.storeBuild = "";  // a version answer without a number leaves the check to be made again
  BootRun run(data.path(), {.offline = false, .gameInfoOverrides = backend.GameInfoOverrides()});
  run.beforeFrame = [&] { backend.Poll(); };
  // Stops the run in the middle of the boot, just after the version request has been read; the
  // next assertion confirms that the boot is not complete.
  ASSERT_TRUE(run.RunUntil([&] { return backend.CountOf("/rc/build") == 1; }, 60 * 5));
  ASSERT_FALSE(run.boot()->IsBootLoaded());

  run.world().BroadcastApplicationFocus(true);
  EXPECT_TRUE(Logged(log, "ApplicationFocus: True"));
  // This line would show that the return had gone on to the connection check.
  EXPECT_FALSE(Logged(log, "OnInternetConnectionResponse"));
  ASSERT_TRUE(run.RunUntil([&] { return run.boot()->IsBootLoaded(); }, 60 * 10));
  // Counted only after the boot has finished, so a check that the early return had merely put off
  // would show up too.
  EXPECT_EQ(backend.CountOf("/rc/build"), 1) << "no second version check from the early return";

  run.world().BroadcastApplicationFocus(true);
  EXPECT_TRUE(Logged(log, "OnInternetConnectionResponse: True"));
  // The request reaches the backend only while frames run, because the frame callback does the
  // polling.
  ASSERT_TRUE(run.RunUntil([&] { return backend.CountOf("/rc/build") == 2; }, 60 * 5))
      << "after the boot a return checks the version again";
}

TEST(MissingGameInfo, StopsTheRunWithTheReason) {
  testing_support::LogCapture log;
  TempFolder data;
  BootRun run(data.path(), {.levels = {}});
  // A second boot scene's controller would only remove itself; a first one without its asset stops.
  Boot* shipped = run.boot();
  ASSERT_NE(shipped, nullptr);
  engine::Destroy(&shipped->sceneObject());
  // Destruction takes effect in the course of a frame. Without this one the new controller would
  // still find the shipped one and remove itself, and never get to the check for its asset.
  run.RunFrame();
  engine::SceneObject* object = engine::SceneObject::Create("Boot");
  // No asset is assigned and no frame runs afterwards, so adding the component must by itself
  // request the quit, set the exit code and log the reason.
  object->AddComponent<Boot>();
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(engine::Application::exitCode(), 1);
  EXPECT_TRUE(Logged(log, Boot::MISSING_GAME_INFO));
}

// --- the whole online boot, against the development backend ---

TEST(OnlineBoot, AsksTheBackendForTheIdentityTheVersionAndTheConfiguration) {
  TempFolder data;
  testing_support::DevServer server(data.path() / "server");
  // Game and server get separate subfolders, which keeps their files apart within the one
  // temporary folder.
  BootRun run(data.path() / "game", {.offline = false, .gameInfoOverrides = server.GameInfoOverrides()});
  ASSERT_TRUE(run.RunUntilBootFinished());
  const std::string uid = Ostrak::DeviceInfo::Instance().OstrakUID();
  ASSERT_FALSE(uid.empty());
  // Exactly one row for the identity the game now holds shows that the server registered this
  // player, and did so once.
  EXPECT_EQ(server.Query("SELECT COUNT(*) FROM players WHERE ostrak_uid = '" + uid + "'").at(0).at(0), "1");
  const Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance();
  ASSERT_NE(checker, nullptr);
  EXPECT_TRUE(checker->IsNewVersionChecked());
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::CFGID), "dev-config-1");
  // The id has to arrive in two places, the stored data above and the tracking manager.
  EXPECT_EQ(Ostrak::TrackingManager::Instance()->cfgId, "dev-config-1");
  EXPECT_EQ(GameApplication::Instance()->GetDebugCode(), "dev");
  // The list is optional; it must hold a value before its size is read on the next line.
  ASSERT_TRUE(GameApplication::Instance()->LevelList());
  EXPECT_EQ(GameApplication::Instance()->LevelList()->size(), testing_support::ShippedLevels().size());
}

}  // namespace
}  // namespace boot_test
