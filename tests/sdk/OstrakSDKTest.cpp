/*
 * Checks what the SDK's static calls answer about the device and the connection, and how they show
 * toasts. Those calls read process-wide state, so the fixture installs known desktop settings and
 * resets the SDK before each test, and clears them again afterwards. A toast is only queued by the
 * call; Frame then drains the main-thread queue and steps the world, and the result can be read
 * after that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "platform/MainThreadQueue.h"
#include "platform/NativeLibrary.h"
#include "sdk/OstrakSDK.h"
#include "support/LogCapture.h"

namespace {

using Ostrak::OstrakSDK;

class OstrakSDKTest : public ::testing::Test {
 protected:
  OstrakSDKTest() {
    engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
    auto settings = std::make_shared<Platform::DesktopPlatformSettings>();
    settings->countryCode = "NZ";
    settings->installedApplications = {"com.ostrak.stacktower"};
    Platform::NativeLibrary::UseSettings(settings);
    OstrakSDK::ResetForTests();
    world.CreateScene("Main");
  }
  ~OstrakSDKTest() override {
    Platform::NativeLibrary::UseSettings(nullptr);
    OstrakSDK::ResetForTests();
    // The body of this destructor runs while world still exists, and calls a test left queued are
    // dropped here rather than run in the first frame of the next test.
    Platform::MainThreadQueue::DropPending();
    engine::Reachability::SetForcedReachability(std::nullopt);
  }

  void Frame() {
    // Queued calls run first, so objects they create are already part of the world frame that
    // follows.
    Platform::MainThreadQueue::RunPending();
    world.RunFrame(1.0 / 60);
  }

  engine::World world;
};

TEST_F(OstrakSDKTest, AnswersFromTheNativeSideAndThePlatform) {
  EXPECT_EQ(OstrakSDK::GetCountryCode(), "NZ");
  EXPECT_TRUE(OstrakSDK::IsAppInstalled("com.ostrak.stacktower"));
  EXPECT_FALSE(OstrakSDK::IsAppInstalled("com.example.unknown"));
  EXPECT_FALSE(OstrakSDK::IsAppInstalled(""));
  EXPECT_EQ(OstrakSDK::GetVersion(), "0.1.4");
  EXPECT_FALSE(OstrakSDK::IsOtherAudioSourcesPlaying());
  // Reachability is forced both ways, so the answer does not depend on the network of the machine
  // running the tests.
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(OstrakSDK::IsInternetConnected());
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(OstrakSDK::IsInternetConnected());
}

TEST_F(OstrakSDKTest, TwoToastsReuseOneToastAndTheSecondReplacesTheText) {
  testing_support::LogCapture log;
  OstrakSDK::ShowToast("first");
  EXPECT_EQ(OstrakSDK::CurrentToast(), nullptr) << "the toast is shown on the interface thread, not in the call";
  Frame();
  const Platform::Toast* toast = OstrakSDK::CurrentToast();
  ASSERT_NE(toast, nullptr);
  OstrakSDK::ShowToast("second");
  Frame();
  EXPECT_EQ(OstrakSDK::CurrentToast(), toast);
  EXPECT_EQ(toast->text(), "second");
  EXPECT_EQ(toast->timesShown(), 2);
  const auto lines = log.Lines();
  // Both calls went through the queue, the one that reused the toast included.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Running on UI thread"), 2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("not drawn") != std::string::npos; }),
            0)
      << "the toast layout loads";
  const auto& survivors = world.persistentScene().GetRootGameObjects();
  EXPECT_EQ(
      std::count_if(survivors.begin(), survivors.end(), [](engine::SceneObject* o) { return o->name() == "Toast"; }), 1)
      << "one toast on screen, kept across level switches";
}

}  // namespace
