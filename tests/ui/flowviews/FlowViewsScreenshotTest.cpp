// The level host and the result view drawn for real (an OpenGL window; Xvfb in CI) over the first
// shipped level: the level title, the buttons and the hint bubble; then, after a win, the
// result view with its phrase, closing text, promotion and Next. The pictures are kept under
// build/screenshots/flowviews for a look. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "ui/ResultIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/flowviews/FlowViewsFixture.h"
#include "sdk/CrossPromo.h"
#include "support/Screenshots.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"

namespace flowviews_test {

namespace {

// The device's language for the run: English, whatever the machine's locale.
struct EnglishDevice {
  EnglishDevice() { ::setenv("LC_ALL", "en_US.UTF-8", 1); }
  ~EnglishDevice() { ::unsetenv("LC_ALL"); }
};

class FlowViewsScreenshotTest : public FlowViewsFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Start({.seed = 3, .windowed = true});
    auto* promo = engine::SceneObject::Create("CrossPromo")->AddComponent<Ostrak::CrossPromo>();
    promo->isEnableCP = true;  // as the configuration turns it on
    promo->StartRoutine(promo->LoadDefaultData());
    ASSERT_TRUE(RunUntil([promo] { return promo->HasDefaultCrossPromo(); }, 120));
  }

  GameView& HostFirstLevel() { return HostLevel("PinPull_1", "PinPull_2"); }

  // Saves the frame and checks it is a picture, not an empty clear colour.
  static void Shoot(const std::string& name) {
    EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot("flowviews/" + name + ".png")), 60u)
        << name << ": the level, the view's pictures and its texts";
  }

  const EnglishDevice english;
};

TEST_F(FlowViewsScreenshotTest, LevelScreenshotShowsTheTitleButtonsAndHintBubble) {
  GameView& host = HostFirstLevel();
  RunFrames(30);
  EXPECT_EQ(host.levelTitle->text(), "LEVEL 1");
  EXPECT_EQ(host.dialogContent->text(), "Tap a pin to pull it out. Help her reach her sweetheart!");
  EXPECT_TRUE(host.IsDialogShown());
  Shoot("level_title_and_hint");
}

TEST_F(FlowViewsScreenshotTest, ResultScreenshotShowsThePhraseTheClosingTextAndNext) {
  GameView& host = HostFirstLevel();
  RunFrames(10);
  GameApplication::Instance()->GetCurrentGame()->SetWin();
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND); }));
  ResultView& result = *UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND);
  ASSERT_TRUE(RunUntil([&] { return result.nextButton->IsInteractable(); }));
  RunFrames(60);
  EXPECT_EQ(host.EndContentID(), "END_PINPULL_1");
  EXPECT_EQ(result.endContent->text(), "Together at last! Love always finds a way.");
  EXPECT_FALSE(result.congrateContent->text().empty());
  EXPECT_NE(result.congrateContent->text().rfind("ENDING_PHRASE_", 0), 0u) << "a phrase, not its identifier";
  Shoot("result_view");
}

TEST_F(FlowViewsScreenshotTest, RequestScreenshotsShowTheRatingAndUpdateViews) {
  HostFirstLevel();
  ASSERT_NE(Push<UIView>(GameApplication::RATE_VIEW, UILayer::OVERLAY), nullptr);
  RunFrames(20);
  Shoot("rate_view");
  Pop(UILayer::OVERLAY);
  ASSERT_NE(Push<UIView>(GameView::UPDATE_VIEW, UILayer::FOREGROUND), nullptr);
  RunFrames(20);
  Shoot("update_view");
}

TEST_F(FlowViewsScreenshotTest, ALostLevelsBadgeSaysTryAgain) {
  engine::GraphicsRuntime& graphics = *engine::GraphicsRuntime::current();
  graphics.SetScreenDrawing(false);
  GameView& host = HostLevel("PinPull_1", "PinPull_2");
  harness->PlayScript(testing_support::LosingScriptPath("PinPull_1"));
  engine::SceneObject& badge = host.resultIcon->sceneObject();
  const engine::Transform* loseNode = badge.transform().Find("Lose");
  const engine::SceneObject* lose = loseNode ? &loseNode->sceneObject() : nullptr;
  ASSERT_NE(lose, nullptr);
  ASSERT_TRUE(RunUntil([&] { return lose->activeInHierarchy(); }, 3600)) << "the losing script loses";
  RunFrames(24);
  graphics.SetScreenDrawing(true);
  RunFrames(1);
  const engine::Text* label = lose->GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Try again!");
  Shoot("lose_badge");
}

// The first level of every kind won under the real host by its solution: the result view over the
// ending the level built up to. Only the captured frame reaches the window.
std::vector<std::string> FirstLevelOfEveryKind() {
  std::vector<std::string> levels = testing_support::ShippedLevels();
  std::erase_if(levels, [](const std::string& level) { return !level.ends_with("_1"); });
  return levels;
}

class ResultOverTheEndingScreenshot : public FlowViewsScreenshotTest,
                                      public testing::WithParamInterface<std::string> {};

TEST_P(ResultOverTheEndingScreenshot, TheResultViewLeavesTheEndingInSight) {
  const std::string level = GetParam();
  engine::GraphicsRuntime& graphics = *engine::GraphicsRuntime::current();
  graphics.SetScreenDrawing(false);
  HostLevel(level, "PinPull_1");
  harness->PlayScript(testing_support::SolutionScriptPath(level));
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND); }, 3600))
      << level << " is not won by its solution under the host";
  ResultView& result = *UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND);
  ASSERT_TRUE(RunUntil([&] { return result.nextButton->IsInteractable(); }));
  RunFrames(59);
  graphics.SetScreenDrawing(true);
  RunFrames(1);
  Shoot("result_" + level);
}

INSTANTIATE_TEST_SUITE_P(FirstLevelOfEveryKind, ResultOverTheEndingScreenshot,
                         testing::ValuesIn(FirstLevelOfEveryKind()),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace
}  // namespace flowviews_test
