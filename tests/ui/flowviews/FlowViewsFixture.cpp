/*
 * Builds and clears away the surroundings that tests of UI views run in, and turns calls that
 * finish later into plain steps. Start has to come first, as it makes the harness. Loading a
 * language, pushing or popping a view and hosting a level each begin the work and then wait with
 * RunUntil for its result. Ads, links and the main-thread queue are reached through static calls,
 * so they are reset between tests.
 */
#include "ui/flowviews/FlowViewsFixture.h"

#include "core/GameApplication.h"
#include "core/GameView.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/PreferenceStore.h"
#include "text/Localization.h"
#include "ui/UIManager.h"

namespace flowviews_test {

void FlowViewsFixture::Start(testing_support::LevelHarness::Options options) {
  harness = std::make_unique<testing_support::LevelHarness>(options);
  Ostrak::PreferenceStore::UseFolder({});
  // The queue is started on the harness's world, so the harness must exist by now.
  platformQueue = Platform::StartMainThreadQueue(harness->world());
  // Drops work that an earlier test may have left waiting.
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::AdMediationSdk::SetScripted(true);
  Platform::UrlOpener::Reset();
  LoadLanguage("EN");
}

void FlowViewsFixture::TearDown() {
  harness.reset();
  platformQueue.reset();
  // Comes after both resets, so that work queued while they are torn down is dropped too.
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::AdSimulation::Override(nullptr);
}

void FlowViewsFixture::LoadLanguage(const std::string& code) {
  Localization::Instance()->LoadLanguage(code, true);
  ASSERT_TRUE(RunUntil([] { return !Localization::Instance()->IsLoading(); }, 120)) << code;
}

UIView* FlowViewsFixture::PushView(const std::string& path, UILayer layer) {
  UIView* pushed = nullptr;
  UIManager::Instance()->PushView(path, layer, [&](UIView* view) { pushed = view; });
  // The view arrives through the callback. If the wait runs out, the failure names the path and
  // the caller gets null.
  EXPECT_TRUE(RunUntil([&] { return pushed != nullptr; }, 120)) << path;
  return pushed;
}

void FlowViewsFixture::Pop(UILayer layer) {
  bool done = false;
  UIManager::Instance()->PopView(layer, [&] { done = true; });
  EXPECT_TRUE(RunUntil([&] { return done; }, 120));
}

GameView& FlowViewsFixture::HostLevel(const std::string& level, const std::string& next) {
  GameApplication::Instance()->GenerateLevelList({level, next});
  GameView* host = Push<GameView>("UI/Views/GameView", UILayer::FOREGROUND);
  EXPECT_NE(host, nullptr);
  host->Begin();
  host->SetReady();
  // The level is handed over only once it runs, so callers need no wait of their own.
  EXPECT_TRUE(RunUntil([host] { return host->GetState() == GameView::State::RUN; }));
  return *host;
}

}  // namespace flowviews_test
