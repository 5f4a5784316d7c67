// A view whose picture or animation cannot be read is reported with the file, the caller gets no
// view, and the stack takes the next request instead of staying in its transition.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "ui/views/ViewStackFixture.h"

namespace views_test {
namespace {

class ViewLoadFailureTest : public ViewStackFixture {
 protected:
  // A view whose animator names a controller file that is not valid JSON.
  void PutViewWithBrokenAnimation(const std::string& name) {
    engine::Assets::SetRoot(assets.path());
    assets.Write("Animations/UI/Broken.controller.json", "{\"type\": \"AnimatorController\", \"fields\": ");
    auto view = std::make_shared<engine::Template>();
    view->object = {
        {"name", name},
        {"components", engine::Json::array({{{"type", "ViewsTest.RecordingView"}},
                                            {{"type", "Animator"},
                                             {"fields", {{"controller", "Animations/UI/Broken.controller.json"}}}}})}};
    engine::Assets::Put("Resources/UI/Test/" + name + ".json", view);
  }

  testing_support::TempFolder assets;
};

TEST_F(ViewLoadFailureTest, TheCallerGetsNoViewTheFileIsNamedAndTheNextPushRuns) {
  PutViewWithBrokenAnimation("Broken");
  PutView("Good", false);
  bool called = false;
  manager->PushView(Path("Broken"), UILayer::FOREGROUND, [&](UIView*) { called = true; });
  RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_TRUE(manager->IsLayerEmpty(UILayer::FOREGROUND));
  bool named = false;
  for (const std::string& line : log.Lines())
    named |= line.find("UI/Test/Broken cannot be loaded") != std::string::npos &&
             line.find("Broken.controller.json") != std::string::npos;
  EXPECT_TRUE(named);
  ASSERT_NE(Push("Good"), nullptr);
}

}  // namespace
}  // namespace views_test
