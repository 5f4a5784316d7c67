// The vertical list: dragging scrolls its content inside the viewport, clamped movement stops at
// the ends, elastic movement springs back, and the normalized position reports where it stands.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

class ScrollList : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    Canvas& canvas = MakeCanvas();
    // A 600 x 1000 viewport in the middle of the screen (y 670..1670) with ten 200-high rows.
    RectTransform& viewport = Element("Viewport", canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 1000});
    viewport.sceneObject().AddComponent<Image>()->SetColor(Color::Clear());
    viewport.sceneObject().AddComponent<RectMask>();
    scroll = viewport.sceneObject().AddComponent<ScrollRect>();
    content = &Element("Content", viewport.transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    content->sceneObject().AddComponent<VerticalLayoutGroup>()->SetFitContentHeight(true);
    for (int i = 0; i < 10; ++i)
      Element("Row" + std::to_string(i), content->transform(), {0, 1}, {0, 1}, {}, {600, 200})
          .sceneObject()
          .AddComponent<Image>();
    scroll->SetContent(content);
    RunFrames();
  }

  // A drag from (540, fromY) in 50-pixel steps, one step a frame, then a release.
  void Drag(float fromY, float toY) {
    std::ostringstream lines;
    int frame = 1;
    lines << R"({"frame": 1, "id": 0, "phase": "began", "x": 540, "y": )" << fromY << "}\n";
    const float step = toY > fromY ? 50.f : -50.f;
    for (float y = fromY + step; step > 0 ? y <= toY : y >= toY; y += step)
      lines << R"({"frame": )" << ++frame << R"(, "id": 0, "phase": "moved", "x": 540, "y": )" << y << "}\n";
    lines << R"({"frame": )" << ++frame << R"(, "id": 0, "phase": "ended"})"
          << "\n";
    Play(lines.str());
    RunFrames(frame + 1);
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollList, StartsAtTheTopWithTheContentFittingItsRows) {
  EXPECT_NEAR(content->rect().height, 2000, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
}

TEST_F(ScrollList, DraggingUpRevealsLaterRowsAndClampsAtTheEnd) {
  scroll->SetMovementType(ScrollMovement::Clamped);
  scroll->SetInertia(false);
  // The drag starts once the finger has moved past the threshold (at y 850), so it covers 550.
  Drag(800, 1400);
  EXPECT_NEAR(content->anchoredPosition().y, 550, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.45f, 1e-4f);
  Drag(700, 1650);
  EXPECT_NEAR(content->anchoredPosition().y, 1000, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
  Drag(1600, 400);  // back down past the top
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollList, ElasticOvershootSpringsBack) {
  scroll->SetMovementType(ScrollMovement::Elastic);
  Drag(1200, 900);  // pulls the top of the list down past the viewport's top
  EXPECT_LT(content->anchoredPosition().y, -1.f);
  RunFrames(90);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollList, InertiaKeepsTheListGlidingAfterRelease) {
  scroll->SetMovementType(ScrollMovement::Clamped);
  Drag(800, 1100);
  const float released = content->anchoredPosition().y;
  RunFrames(10);
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LE(content->anchoredPosition().y, 1000.f);
}

TEST_F(ScrollList, NormalizedPositionCanBeSet) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 750, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  RunFrames(3);  // clamped within the ends, nothing springs
  EXPECT_NEAR(content->anchoredPosition().y, 750, 1e-3f);
}

}  // namespace
}  // namespace engine
