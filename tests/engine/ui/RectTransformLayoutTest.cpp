// UI layout from anchors, pivots and sizes at several screen sizes, as the canvas scales the
// 1080 x 2340 reference layout.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

class RectTransformLayout : public HeadlessScene {
 protected:
  // Corners run clockwise from the lower left: 0 lower left, 1 upper left, 2 upper right, 3 lower
  // right. They are in screen pixels, after the canvas scale.
  static glm::vec2 Corner(const RectTransform& rect, int index) { return glm::vec2(rect.GetWorldCorners()[index]); }
  static void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
  }
};

// A match of 0 scales by width and 1 by height. The expected scale is screen pixels per unit of
// the reference layout.
struct ScreenCase {
  int width, height;
  float match;
  float expectedScale;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutAtScreenSize : public RectTransformLayout, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutAtScreenSize, AnchoredCornersFollowTheScaledCanvas) {
  const ScreenCase screen = GetParam();
  Screen::SetResolution(screen.width, screen.height);
  Canvas& canvas = MakeCanvas();
  canvas.SetMatchWidthOrHeight(screen.match);
  Transform& root = canvas.transform();
  // Top-right badge, 40 in from the right and 60 down from the top.
  RectTransform& badge = Element("Badge", root, {1, 1}, {1, 1}, {-40, -60}, {200, 100}, {1, 1});
  // A panel stretched over the canvas less 20 on every side.
  RectTransform& panel = Element("Panel", root, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  // A box whose pivot is its lower-left corner, anchored at the centre.
  RectTransform& box = Element("Box", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0});
  // Lays out the canvases directly, so the corners can be read without running a frame.
  CanvasLayout::UpdateAll();

  const float s = screen.expectedScale;
  EXPECT_NEAR(canvas.scaleFactor(), s, 1e-4f);
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  ExpectNear(Corner(badge, 2), size - glm::vec2(40, 60) * s);
  // The badge hangs from its upper-right pivot, so its far corner lies 40 + 200 in and 60 + 100
  // down, in reference units. Offsets are scaled but the screen size is not.
  ExpectNear(Corner(badge, 0), size - glm::vec2(240, 160) * s);
  ExpectNear(Corner(panel, 0), glm::vec2(20) * s);
  ExpectNear(Corner(panel, 2), size - glm::vec2(20) * s);
  ExpectNear(Corner(box, 0), size * 0.5f);
  ExpectNear(Corner(box, 2), size * 0.5f + glm::vec2(100, 50) * s);
  // The rect is in unscaled canvas units: at 1440 wide and scale 4/3 the canvas is 1080 units
  // across, leaving 1040.
  EXPECT_NEAR(panel.rect().width, size.x / s - 40, 0.01f);
}

// In the third case the width ratio is 1 and the height ratio about 0.82, so matching the wrong
// side would fail. In the last both ratios are 0.5, so the blend cannot change the result.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutAtScreenSize,
                         ::testing::Values(ScreenCase{1080, 2340, 0.f, 1.f},            // the reference phone
                                           ScreenCase{1440, 2560, 0.f, 1440.f / 1080},  // wider and larger
                                           ScreenCase{1080, 1920, 1.f, 1920.f / 2340},  // matched by height
                                           ScreenCase{540, 1170, 0.5f, 0.5f}));         // half size either way

TEST_F(RectTransformLayout, ScreenSizeChangeAtRunTimeRelaysTheLayout) {
  Canvas& canvas = MakeCanvas();
  RectTransform& badge = Element("Badge", canvas.transform(), {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {1, 0});
  RunFrames();
  ExpectNear(Corner(badge, 3), {1070, 10});
  Screen::SetResolution(720, 1560);
  // Runs a frame instead of calling the layout, so the frame itself has to pick up the new
  // resolution. The corner moves to about (713.33, 6.67).
  RunFrames();
  ExpectNear(Corner(badge, 3), glm::vec2(1070, 10) * (720.f / 1080));
  Screen::ResetResolution();
  RunFrames();
  ExpectNear(Corner(badge, 3), {1070, 10});
}

TEST_F(RectTransformLayout, MovingTheTransformShiftsTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& box = Element("Box", canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  CanvasLayout::UpdateAll();
  glm::vec3 local = box.transform().localPosition();
  // The first layout settles the local position; the second must turn this shift into an anchored
  // position instead of putting the box back at the centre, (540, 1170).
  box.transform().SetLocalPosition(local + glm::vec3(30, -20, 0));
  CanvasLayout::UpdateAll();
  EXPECT_EQ(box.anchoredPosition(), glm::vec2(30, -20));
  ExpectNear(glm::vec2(box.transform().position()), glm::vec2(540 + 30, 1170 - 20));
}

TEST_F(RectTransformLayout, OffsetsAndSizeWithCurrentAnchors) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar = Element("Bar", canvas.transform(), {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
  // Both anchors lie on the top edge, at y = 2340. The offsets put the left and bottom at 20 and
  // 2220 and the right and top at 1060 and 2320, giving 1040 by 100.
  bar.SetOffsetMin({20, -120});
  bar.SetOffsetMax({-20, -20});
  CanvasLayout::UpdateAll();
  EXPECT_NEAR(bar.rect().width, 1040, 1e-3f);
  EXPECT_NEAR(bar.rect().height, 100, 1e-3f);
  ExpectNear(Corner(bar, 1), {20, 2320});
  // Axis 0 is the width. The new size is read back without another layout pass.
  bar.SetSizeWithCurrentAnchors(0, 500);
  EXPECT_NEAR(bar.rect().width, 500, 1e-3f);
}

TEST_F(RectTransformLayout, VerticalGroupStacksChildrenAndFitsItsHeight) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = Element("List", canvas.transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto* group = list.sceneObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the height and the row positions below bear out.
  group->SetPadding({10, 10, 20, 30});
  group->SetSpacing(5);
  group->SetFitContentHeight(true);
  for (int i = 0; i < 3; ++i)
    Element("Row" + std::to_string(i), list.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
  // An inactive child must take neither height nor spacing; counted, it would add 105 to the 360
  // expected. Being last, it leaves indices 0 to 2 to the visible rows.
  Element("Hidden", list.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100}).sceneObject().SetActive(false);
  CanvasLayout::UpdateAll();
  EXPECT_NEAR(list.rect().height, 20 + 3 * 100 + 2 * 5 + 30, 1e-3f);
  const auto rows = list.transform().children();
  for (int i = 0; i < 3; ++i) {
    const RectTransform& row = *rows[static_cast<size_t>(i)]->sceneObject().GetComponent<RectTransform>();
    // The group overrides the 300 the rows asked for and gives them the list's 1080 less 10 on
    // each side.
    EXPECT_NEAR(row.rect().width, 1060, 1e-3f);
    // Rows go down from the top padding, 105 apart.
    EXPECT_NEAR(Corner(row, 1).y, 2340 - 20 - 105.f * static_cast<float>(i), 1e-2f);
    EXPECT_NEAR(Corner(row, 1).x, 10, 1e-2f);
  }
}

}  // namespace
}  // namespace engine
