// Touches through the view stack as the game runs it (pointer events over canvases, headless): a
// view on top keeps touches from the buttons of the views beneath, and the in-level display lets
// them through.
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/ObjectTree.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/GeneralHUD.h"
#include "ui/views/ViewStackFixture.h"

namespace views_test {
namespace {

// Anchors on the parent's opposite corners with no extra size make the rectangle cover its parent.
// Appended to a template, this gives the view's root the whole area of its layer.
const engine::Json kStretched = {{"type", "RectTransform"},
                                 {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};

class UIEventRoutingTest : public ViewStackFixture {
 protected:
  void SetUp() override {
    // The base comes first, because the code below needs its world and view manager.
    ViewStackFixture::SetUp();
    engine::CommandLine options;
    options.headless = true;
    auto started = engine::StartGraphics(world, options);
    ASSERT_TRUE(started) << started.error();
    graphics = std::move(started).value();
    // The layer parents stand on one screen canvas, as in the boot scene.
    engine::SceneObject& canvas = *engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (const auto& layer : manager->LayerTransforms) {
      layer->SetParent(&canvas.transform(), false);
      Stretch(engine::RectTransform::Of(layer->sceneObject()));
    }

    // The templates are finished before any test pushes a view, since a push builds from what has
    // been added to them by then.
    PutButtonView();
    PutView("Blocker", false);
    auto blocker = engine::Resources::Load<engine::Template>("UI/Test/Blocker");
    blocker->object["components"].push_back(kStretched);
    // The blocker has an image but no button, so it can take a touch without anything reacting to
    // it.
    blocker->object["components"].push_back({{"type", "Image"}, {"fields", {{"color", "#00000080"}}}});
  }

  static void Stretch(engine::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }

  // A view whose whole area is a button that counts its clicks.
  void PutButtonView() {
    PutView("Buttons", true);
    auto buttons = engine::Resources::Load<engine::Template>("UI/Test/Buttons");
    buttons->object["components"].push_back(kStretched);
    buttons->object["children"] = engine::Json::parse(R"([{"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image"}, {"type": "Button"}]}])");
  }

  int Clicks(UIView& view) {
    int clicks = 0;
    view.sceneObject().GetComponentInChildren<engine::Button>()->onClick().AddListener([&clicks] { ++clicks; });
    // Tap runs the frames that deliver the touch before it returns, so the count is final when
    // read. The button fills its view, so the exact point matters little.
    Tap(540, 1170);
    return clicks;
  }

  void Tap(float x, float y) {
    const std::string at = R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y);
    // Builds one JSON object per line, closing each after the shared coordinates, as in {"frame":
    // 1, "id": 0, "phase": "began", "x": 540.000000, "y": 1170.000000}. Both lines use the same
    // id, so they form a single touch.
    auto script = engine::InputScript::Parse(R"({"frame": 1, "id": 0, "phase": "began")" + at + "}\n" +
                                             R"({"frame": 2, "id": 0, "phase": "ended")" + at + "}");
    ASSERT_TRUE(script) << script.error();
    // The current frame count is passed as the start, so the script's frames 1 and 2 count from
    // now, however many frames the pushes took.
    graphics->input().PlayScript(std::move(script).value(), engine::Time::frameCount());
    // Four frames cover the press and the release, with two to spare.
    RunFrames(4);
  }

  // Belongs to the derived class, so it is destroyed before the members of the base fixture.
  std::unique_ptr<engine::GraphicsRuntime> graphics;
};

TEST_F(UIEventRoutingTest, TheButtonOfAViewReceivesTheTouch) {
  UIView& buttons = *Push("Buttons");
  // Shows that the tap does reach an uncovered button, without which the zero counts below would
  // prove nothing.
  EXPECT_EQ(Clicks(buttons), 1);
}

TEST_F(UIEventRoutingTest, AButtonUnderAViewOnTopReceivesNothing) {
  UIView& buttons = *Push("Buttons");
  Push("Blocker");
  EXPECT_EQ(Clicks(buttons), 0);
}

TEST_F(UIEventRoutingTest, AButtonOnAnotherLayerUnderAViewReceivesNothing) {
  // The two views hang under different layer parents, so blocking has to work across the shared
  // canvas and not just within one stack.
  UIView& buttons = *Push("Buttons", UILayer::FOREGROUND);
  Push("Blocker", UILayer::OVERLAY);
  EXPECT_EQ(Clicks(buttons), 0);
}

TEST_F(UIEventRoutingTest, TheInLevelDisplayLetsTouchesThrough) {
  UIView& buttons = *Push("Buttons");
  UIView* hud = nullptr;
  manager->PushView("UI/HUD/General", UILayer::FOREGROUND, [&](UIView* view) { hud = view; });
  ASSERT_TRUE(RunUntil([&] { return hud != nullptr; }));
  // Switches the hint on before the tap, so the display is tested with its text active too.
  dynamic_cast<GeneralHUD&>(*hud).SetText("A hint over the button");
  EXPECT_EQ(Clicks(buttons), 1);
}

}  // namespace
}  // namespace views_test
