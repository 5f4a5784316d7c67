// The result view's phrase, closing text, Next and its language changes; the rating and update
// views' store page.
#include <gtest/gtest.h>

#include <set>

#include "ads/AdMediation.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/core/AsciiCase.h"
#include "engine/animation/Animator.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/flowviews/FlowViewsFixture.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/EventListener.h"
#include "sdk/TrackingManager.h"
#include "support/SimulatedAds.h"
#include "text/Localization.h"
#include "ui/RateView.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"
#include "ui/UpdateView.h"

namespace flowviews_test {
namespace {

using Platform::AdFormat;
using Platform::AdMediationSdk;

// The rating and the update view are both held to this one address, and it is compared with the
// whole list of opened addresses, so a second opening fails as well.
constexpr const char* STORE_PAGE = "market://details?id=com.ostrak.puzzles";

// Reads the texts of whatever language is loaded at the moment of the call, so a test that
// switches language must call it again. Being a set it merges equal texts, and its size reaches
// MAX_PHRASE only if no two phrases are alike.
std::set<std::string> Phrases() {
  std::set<std::string> phrases;
  // The identifiers count from 1 and MAX_PHRASE itself is included.
  for (int n = 1; n <= ResultView::MAX_PHRASE; ++n)
    phrases.insert(Localization::GetTextWithID("ENDING_PHRASE_" + std::to_string(n)));
  return phrases;
}

// Event names in queue order, without their parameters. The tests compare the whole list, so an
// additional event fails them just as a missing one does.
std::vector<std::string> TrackedEvents() {
  std::vector<std::string> names;
  for (const auto& event : Ostrak::TrackingManager::Instance()->QueuedEvents()) names.push_back(event.eventName);
  return names;
}

// Only x is read. 0 is a hidden bubble, 1 a fully open one, and values between occur while it
// grows or shrinks.
float BubbleScale(const ResultView& view) { return view.endTextDialog->transform().localScale().x; }

class ResultViewTest : public FlowViewsFixture {
 protected:
  // The null check is an EXPECT because gtest's ASSERT macros need a function that returns void.
  // Push returns after the show animation has ended, so the tests start from a view at rest.
  ResultView& PushResult() {
    ResultView* view = Push<ResultView>("UI/Views/ResultView", UILayer::FOREGROUND);
    EXPECT_NE(view, nullptr);
    return *view;
  }

  // Needs the harness that SetUp has started. Without a call to this, a test runs with no
  // simulated ads.
  Ostrak::AdMediation& StartAds() { return testing_support::StartSimulatedAds(*harness); }
};

TEST_F(ResultViewTest, ItCheersWithOneOfTheCongratulationPhrasesAndNextStartsDisabled) {
  const std::set<std::string> phrases = Phrases();
  ASSERT_EQ(phrases.size(), 68u) << "every phrase has its own text";
  ResultView& view = PushResult();
  EXPECT_FALSE(view.isFullscreen) << "the level host stays active beneath it";
  EXPECT_TRUE(phrases.count(view.congrateContent->text())) << view.congrateContent->text();
  EXPECT_FALSE(view.nextButton->IsInteractable());
  EXPECT_FALSE(view.ShouldShowNextLevel());
  view.EnableNextButton();
  EXPECT_TRUE(view.nextButton->IsInteractable());

  // Repeats among the draws are allowed: the check fails only if the first phrase and all six
  // redraws are the same text.
  std::set<std::string> seen{view.congrateContent->text()};
  for (int i = 0; i < 6; ++i) {
    view.UpdateLanguageText();
    seen.insert(view.congrateContent->text());
  }
  EXPECT_GT(seen.size(), 1u) << "a new phrase is drawn each time";
}

TEST_F(ResultViewTest, TheConfettiFallsBehindTheViewsPicturesAndTexts) {
  PushResult();
  RunFrames(10);
  const engine::Camera* uiCamera = UIManager::Instance()->uiCamera.get();
  const engine::FrameRecord& frame = engine::GraphicsRuntime::current()->pipeline().lastFrame();
  // The frame holds one record per camera. Only the UI camera's commands are compared, as draw
  // order means nothing across different cameras.
  const auto drawn = std::find_if(frame.cameras.begin(), frame.cameras.end(),
                                  [&](const engine::CameraFrame& camera) { return camera.camera == uiCamera; });
  ASSERT_NE(drawn, frame.cameras.end());
  // firstOfTheView starts one past the last command, so the minimum works and an untouched value
  // shows that nothing but confetti was drawn. lastConfetti cannot tell "none" from "at index 0",
  // hence the separate count. For the order confetti, confetti, picture, text the loop ends with
  // lastConfetti 1, firstOfTheView 2 and confetti 2.
  size_t lastConfetti = 0, firstOfTheView = drawn->commands.size(), confetti = 0;
  for (size_t i = 0; i < drawn->commands.size(); ++i) {
    const std::string& shader = drawn->commands[i].material->shaderName();
    // The shader name is the only mark of a confetti piece; every other command of this camera
    // counts as the view's.
    if (shader == "Particles") {
      ++confetti;
      lastConfetti = i;
    } else {
      firstOfTheView = std::min(firstOfTheView, i);
    }
  }
  ASSERT_GT(confetti, 0u) << "the confetti is falling";
  ASSERT_LT(firstOfTheView, drawn->commands.size());
  EXPECT_LT(lastConfetti, firstOfTheView) << "every piece is drawn before the view";
}

TEST_F(ResultViewTest, AClosingTextShowsInItsBubbleAndAnEmptyOneLeavesTheBubbleHidden) {
  ResultView& view = PushResult();
  // The empty text goes first, while the bubble has not yet been opened; the same view then opens
  // it for a real identifier. The 30 frames give the bubble time to settle before its scale is
  // read.
  view.ShowEndText("");
  RunFrames(30);
  EXPECT_EQ(view.endContent->text(), "");
  EXPECT_FLOAT_EQ(BubbleScale(view), 0);

  view.ShowEndText("END_PINPULL_1");
  RunFrames(30);
  EXPECT_EQ(view.endContent->text(), "Together at last! Love always finds a way.");
  EXPECT_FLOAT_EQ(BubbleScale(view), 1);

  ResultView& other = PushResult();
  other.ShowEndText("END_NOSUCHLEVEL_1");
  RunFrames(30);
  EXPECT_EQ(other.endContent->text(), "END_NOSUCHLEVEL_1") << "an identifier without text shows itself";
  EXPECT_FLOAT_EQ(BubbleScale(other), 1);
}

TEST_F(ResultViewTest, TheBubbleHidesWithTheView) {
  ResultView& view = PushResult();
  view.ShowEndText("END_PINPULL_1");
  RunFrames(30);
  // The reference above cannot tell whether its view still exists, so this handle is tested before
  // the view is read after the pop.
  engine::Ref<ResultView> kept(&view);
  // Popped through the manager with the frames counted here, because the bubble has to be looked
  // at partway through the hide: after 6 frames it must be below full size, and after 30 more the
  // view must be inactive.
  UIManager::Instance()->PopView(UILayer::FOREGROUND);
  RunFrames(6);
  ASSERT_TRUE(kept);
  EXPECT_LT(BubbleScale(view), 1) << "the bubble shrinks as the hide clip starts";
  RunFrames(30);
  // Kept for its next showing, off the screen.
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->sceneObject().activeInHierarchy());
}

TEST_F(ResultViewTest, NextWaitsForTheInterstitialToClose) {
  Ostrak::AdMediation& ads = StartAds();
  // The first interstitial is asked for half a minute into the run.
  ASSERT_TRUE(RunUntil([] { return AdMediationSdk::IsLoading(AdFormat::Interstitial); }, 40 * 60));
  // The load stays pending until the test answers it. An answer is given only once IsLoading
  // holds, and the mediation then gets a few frames to report the ad as ready.
  AdMediationSdk::AnswerLoad(AdFormat::Interstitial);
  ASSERT_TRUE(RunUntil([&] { return ads.IsInterstitialReady(); }, 30));

  ResultView& view = PushResult();
  view.EnableNextButton();
  // The first press goes through the button's own click event, which also proves the button is
  // wired; the second calls the handler directly while the ad is on screen.
  view.nextButton->onClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return AdMediationSdk::IsShowing(AdFormat::Interstitial); }, 30));
  view.OnNextClicked();  // pressed again while it shows: ignored
  RunFrames(10);
  EXPECT_FALSE(view.ShouldShowNextLevel());
  // Exactly one show request reached the SDK, so the second press did not ask for another ad.
  EXPECT_EQ(AdMediationSdk::CallsOf(Platform::AdCall::Kind::ShowInterstitial).size(), 1u);

  // Next is released by the ad's closing, not by its showing: ShouldShowNextLevel was still false
  // ten frames into the ad.
  AdMediationSdk::CloseShownAd(AdFormat::Interstitial);
  ASSERT_TRUE(RunUntil([&] { return view.ShouldShowNextLevel(); }, 30));
}

TEST_F(ResultViewTest, WithoutAnInterstitialOrInDebugModeNextLeadsOnAtOnce) {
  // The ads are started, but no load is ever answered, so no interstitial is ready in either half
  // of the test.
  StartAds();
  ResultView& plain = PushResult();
  // Called directly, since the button is still disabled. No frame runs before the check, so the
  // answer must come within the call itself.
  plain.OnNextClicked();
  EXPECT_TRUE(plain.ShouldShowNextLevel()) << "nothing loaded: the closed-callback comes at once";

  GameApplication::Instance()->EnableDebugMode();
  ResultView& debugging = PushResult();
  debugging.OnNextClicked();
  EXPECT_TRUE(debugging.ShouldShowNextLevel());
  // Covers both presses: neither one reached the SDK with a show request.
  EXPECT_TRUE(AdMediationSdk::CallsOf(Platform::AdCall::Kind::ShowInterstitial).empty());
}

TEST_F(ResultViewTest, ALanguageChangeRedrawsThePhraseAndTheClosingTextAndReachesNothingAfterThePop) {
  EventListener& hub = *EventListener::Instance();
  // Counts are compared with each other rather than with fixed numbers, because other objects may
  // be listening too.
  const int before = hub.LanguageChangedEvents.GetListenerCount();
  ResultView& view = PushResult();
  view.ShowEndText("END_PINPULL_1");
  const int whileShown = hub.LanguageChangedEvents.GetListenerCount();
  EXPECT_GT(whileShown, before);

  LoadLanguage("DE");
  const std::string german = Localization::GetTextWithID("END_PINPULL_1");
  // Guards the comparison below: if the German table gave the English text, an unchanged bubble
  // would pass for a redrawn one.
  ASSERT_NE(german, "Together at last! Love always finds a way.");
  hub.DispatchLanguageChanged();
  EXPECT_EQ(view.endContent->text(), german);
  // Phrases() is called afresh here and so collects the German texts; a phrase left over in
  // English would not be among them unless both languages share it.
  EXPECT_TRUE(Phrases().count(view.congrateContent->text())) << "a German phrase";

  Pop(UILayer::FOREGROUND);
  // The view waits for its next showing: it has let go, its texts keep to the language meanwhile.
  EXPECT_EQ(hub.LanguageChangedEvents.GetListenerCount(), whileShown - 1);
  // Dispatched once more after the pop. A view still listening would write the closing text again,
  // while the expected result is an empty one.
  hub.DispatchLanguageChanged();
  EXPECT_EQ(view.endContent->text(), "");
}

// Shown after every level, the view is built once: the next push shows the same one, as built.
TEST_F(ResultViewTest, ThePoppedViewIsShownAgainByTheNextPushAsItWasBuilt) {
  ResultView& first = PushResult();
  // Every piece of state is changed on purpose before the pop: a closing text, an enabled button
  // and a pressed Next. The checks after the second push then show that each was put back.
  first.ShowEndText("END_PINPULL_1");
  first.EnableNextButton();
  first.OnNextClicked();
  Pop(UILayer::FOREGROUND);
  EXPECT_FALSE(first.sceneObject().activeSelf());

  ResultView& second = PushResult();
  // Compares addresses: the same object must come back, not an equal new one.
  EXPECT_EQ(&second, &first);
  EXPECT_TRUE(second.sceneObject().activeInHierarchy());
  EXPECT_FALSE(second.nextButton->IsInteractable());
  EXPECT_FALSE(second.ShouldShowNextLevel());
  EXPECT_EQ(second.endContent->text(), "");
  EXPECT_TRUE(Phrases().count(second.congrateContent->text()));
  EXPECT_EQ(&second.transform().parent()->children().back()->sceneObject(), &second.sceneObject())
      << "drawn over what its layer holds";
}

TEST_F(ResultViewTest, SettingsOpensTheSettingViewOverTheResult) {
  // A minimal settings view, just one UIView that is not fullscreen, is put under the path the
  // button loads. It must be in place before the click, or the shipped view would be loaded
  // instead.
  auto stand_in = std::make_shared<engine::Template>();
  stand_in->object = {{"name", "SettingView"},
                      {"components", {{{"type", "UIView"}, {"fields", {{"isFullscreen", false}}}}}}};
  engine::Assets::Put("Resources/UI/Views/SettingView.json", stand_in);
  ResultView& view = PushResult();
  auto* settings = view.transform().Find("Settings")->sceneObject().GetComponent<engine::Button>();
  settings->onClick().Invoke();
  RunFrames(5);
  UIView* top = nullptr;
  // The top view is handed to a callback, so a frame is run before the result is read in case it
  // is delivered later.
  UIManager::Instance()->GetTopView(UILayer::FOREGROUND, [&](UIView* found) { top = found; });
  RunFrames(1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->sceneObject().name(), "SettingView");
  engine::Assets::ClearCache();
}

// Every shipped level, hosted as the player meets it, greets with its goal in the hint bubble: its
// own text in the player's language, not the identifier of a missing one.
class LevelHintTest : public FlowViewsFixture, public testing::WithParamInterface<std::string> {};

TEST_P(LevelHintTest, TheLevelStartsWithItsGoalInTheBubble) {
  const std::string level = GetParam();
  GameView& host = HostLevel(level, "PinPull_1");
  RunFrames(30);
  // The hint's identifier is the level's name in capitals: PinPull_1 gives PINPULL_1.
  const std::string hintID = engine::AsciiUpper(level);
  EXPECT_TRUE(host.IsDialogShown()) << level;
  // This check alone would pass for a missing hint, since a lookup without a text returns the
  // identifier on both sides. The inequality below rules that out.
  EXPECT_EQ(host.dialogContent->text(), Localization::GetTextWithID(hintID));
  EXPECT_NE(host.dialogContent->text(), hintID) << "the English table has the hint";
}

// The level's name becomes the test's name, so it may hold only letters, digits and underscores,
// which gtest requires, and must be unique.
INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, LevelHintTest, testing::ValuesIn(testing_support::ShippedLevels()),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

class StoreViewsTest : public FlowViewsFixture {};

TEST_F(StoreViewsTest, RatingOpensThisGamesStorePageAndTheRequestStaysUntilClosed) {
  auto* view = Push<RateView>("UI/Views/RateView", UILayer::OVERLAY);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isFullscreen);
  auto* rate = view->transform().Find("Panel/Rate")->sceneObject().GetComponent<engine::Button>();
  rate->onClick().Invoke();
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses(), std::vector<std::string>{STORE_PAGE});
  EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"press_rating"});
  // Long enough for a closing animation to have finished, had the press started one.
  RunFrames(30);
  EXPECT_FALSE(UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY));
  Pop(UILayer::OVERLAY);

  // Both ways of declining are tried on a freshly pushed view, as each of them closes it.
  for (const char* closer : {"Panel/Later", "Panel/Close"}) {
    auto* again = Push<RateView>("UI/Views/RateView", UILayer::OVERLAY);
    again->transform().Find(closer)->sceneObject().GetComponent<engine::Button>()->onClick().Invoke();
    RunFrames(30);
    EXPECT_TRUE(UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY)) << closer;
  }
}

TEST_F(StoreViewsTest, UpdateCoversTheScreenAndOpensThisGamesStorePage) {
  auto* view = Push<UpdateView>("UI/Views/UpdateView", UILayer::FOREGROUND);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isFullscreen);
  ASSERT_NE(view->gameInfo, nullptr);
  EXPECT_NE(view->crossPromoButton, nullptr);
  view->transform().Find("Panel/Update")->sceneObject().GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses(), std::vector<std::string>{STORE_PAGE});
  EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"press_update_game"});
  // The same view is still used here: pressing Update opens the store page but does not close the
  // request, and only this press empties the layer.
  view->transform().Find("Panel/Close")->sceneObject().GetComponent<engine::Button>()->onClick().Invoke();
  RunFrames(30);
  EXPECT_TRUE(UIManager::Instance()->IsLayerEmpty(UILayer::FOREGROUND));
}

}  // namespace
}  // namespace flowviews_test
