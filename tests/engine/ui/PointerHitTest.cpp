// Which element a touch reaches: views on top block what lies beneath, views that only display
// (HUDs) let touches through to buttons beneath and to the world, masks clip, and the event
// system answers whether a pointer is over the UI.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "support/SquaresRaycaster.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

using testing_support::SquaresRaycaster;

class PointerHits : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    EventSystem::AddWorldRaycaster(&world_);
    SceneObject& eye = *SceneObject::Create("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto* camera = eye.AddComponent<Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
  }
  void TearDown() override { EventSystem::RemoveWorldRaycaster(&world_); }

  // A button over the whole screen on its own canvas, counting clicks.
  Button& ScreenButton(Canvas& canvas, int& clicks) {
    Image& face = Cover("Button", canvas.transform());
    auto* button = face.sceneObject().AddComponent<Button>();
    button->onClick().AddListener([&clicks] { ++clicks; });
    return *button;
  }

  // A world square at the screen centre, counting pointer-downs.
  SceneObject& WorldSquare(int& downs) {
    SceneObject& square = *SceneObject::Create("Square");
    square.AddComponent<EventTrigger>()->Get("PointerDown").AddListener([&downs] { ++downs; });
    world_.squares.push_back(&square);
    return square;
  }

  SquaresRaycaster world_;
};

TEST_F(PointerHits, ViewOnTopBlocksTheButtonBeneath) {
  int clicks = 0;
  ScreenButton(MakeCanvas(0), clicks);
  Canvas& view = MakeCanvas(1);
  Cover("Dimmer", view.transform());
  Tap(540, 1170);
  EXPECT_EQ(clicks, 0);

  // A display-only view lets the same tap through.
  view.sceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerHits, LaterSiblingsAreHitFirst) {
  int lower = 0, upper = 0;
  Canvas& canvas = MakeCanvas();
  ScreenButton(canvas, lower);
  ScreenButton(canvas, upper);
  Tap(100, 100);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 1);
}

TEST_F(PointerHits, HudLetsTouchesReachTheWorldExceptOnItsButtons) {
  int worldDowns = 0, hudClicks = 0;
  WorldSquare(worldDowns);
  Canvas& hud = MakeCanvas();
  // The HUD's backdrop decorates only; its pause button in the top-left corner takes touches.
  Cover("Backdrop", hud.transform()).SetRaycastTarget(false);
  RectTransform& pause = Element("Pause", hud.transform(), {0, 1}, {0, 1}, {100, -100}, {160, 160});
  pause.sceneObject().AddComponent<Image>();
  pause.sceneObject().AddComponent<Button>()->onClick().AddListener([&] { ++hudClicks; });

  Tap(540, 1170);  // the world square at the centre
  EXPECT_EQ(worldDowns, 1);
  EXPECT_EQ(hudClicks, 0);
  Tap(100, 2240);  // the pause button
  EXPECT_EQ(worldDowns, 1);
  EXPECT_EQ(hudClicks, 1);
}

TEST_F(PointerHits, NonBlockingGroupAlsoSilencesItsOwnButtonsUnlessTheyIgnoreIt) {
  int clicks = 0, worldDowns = 0;
  WorldSquare(worldDowns);
  Canvas& hud = MakeCanvas();
  hud.sceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Button& button = ScreenButton(hud, clicks);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(worldDowns, 1);
  auto* own = button.sceneObject().AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(worldDowns, 1);
}

TEST_F(PointerHits, MasksClipHitsOutsideTheirRectangle) {
  for (const bool stencilMask : {false, true}) {
    int clicks = 0;
    Canvas& canvas = MakeCanvas();
    RectTransform& viewport = Element("Viewport", canvas.transform(), {0, 0}, {1, 0}, {0, 500}, {0, 1000}, {0.5f, 0});
    if (stencilMask) {
      viewport.sceneObject().AddComponent<Image>()->SetRaycastTarget(false);
      viewport.sceneObject().AddComponent<Mask>();
    } else {
      viewport.sceneObject().AddComponent<RectMask>();
    }
    // The button is far taller than the viewport; only the part inside it takes touches.
    RectTransform& tall = Element("Tall", viewport.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 1600});
    tall.sceneObject().AddComponent<Image>();
    tall.sceneObject().AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    Tap(540, 200);  // inside the button, outside the viewport
    EXPECT_EQ(clicks, 0) << (stencilMask ? "Mask" : "RectMask");
    Tap(540, 600);
    EXPECT_EQ(clicks, 1) << (stencilMask ? "Mask" : "RectMask");
    DestroyImmediate(&canvas.sceneObject());
  }
}

TEST_F(PointerHits, PointerOverUiFollowsTheCurrentHit) {
  int worldDowns = 0;
  WorldSquare(worldDowns);
  Canvas& canvas = MakeCanvas();
  Element("Corner", canvas.transform(), {0, 0}, {0, 0}, {100, 100}, {200, 200}).sceneObject().AddComponent<Image>();
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 100, "y": 100}
{"frame": 3, "id": 0, "phase": "moved", "x": 540, "y": 1170}
{"frame": 5, "id": 0, "phase": "ended"})");
  RunFrames(1);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
  RunFrames(2);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(3));
  RunFrames(3);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));  // lifted
  EXPECT_EQ(worldDowns, 0);                       // the press began on the UI
}

TEST_F(PointerHits, DisabledButtonsAndNonInteractableGroupsIgnoreClicks) {
  int clicks = 0;
  Canvas& canvas = MakeCanvas();
  Button& button = ScreenButton(canvas, clicks);
  button.SetInteractable(false);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 0);
  button.SetInteractable(true);
  auto* group = canvas.sceneObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsInteractable());
  group->SetInteractable(true);
  Tap(540, 1170);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
