// What canvases hand the render pipeline: batches in hierarchy order, faded by groups, clipped by
// rectangle masks, stencilled by shape masks, with filled, sliced and tiled images cut as asked.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/render/FillGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

// Sums half the cross product of each triangle in submesh 0. Taking the absolute value makes
// winding irrelevant, and overlapping triangles count twice, so a total equal to the rectangle's
// area speaks against both gaps and overlaps.
float Area(const Mesh& mesh) {
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& t = mesh.GetTriangles(0);
  // Adding to i rather than subtracting from size() keeps the unsigned comparison right for an
  // empty list.
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    area += std::abs(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).z) * 0.5f;
  return area;
}

class CanvasDrawing : public HeadlessScene {
 protected:
  // Each call runs one frame, so changes made just before it are in the result. The reference
  // points into the pipeline's last frame: finish with it, or copy the list, before running
  // another.
  const std::vector<DrawCommand>& Overlay() {
    RunFrames();
    return graphics->pipeline().lastFrame().overlay;
  }
};

// A and B have no sprite and share a texture, while C's circle needs a second draw. The first
// batch therefore holds two quads: 8 vertices and 2 * 100 * 100 = 20000 units of area.
TEST_F(CanvasDrawing, ImagesWithOneTextureShareABatchInHierarchyOrder) {
  Canvas& canvas = MakeCanvas();
  Element("A", canvas.transform(), {0, 0}, {0, 0}, {100, 100}, {100, 100}).sceneObject().AddComponent<Image>();
  Element("B", canvas.transform(), {0, 0}, {0, 0}, {300, 100}, {100, 100}).sceneObject().AddComponent<Image>();
  Element("C", canvas.transform(), {0, 0}, {0, 0}, {500, 100}, {100, 100})
      .sceneObject()
      .AddComponent<Image>()
      ->SetSprite(Sprite::Builtin("Circle"));
  const auto& draws = Overlay();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].mesh->vertexCount(), 8);
  EXPECT_NEAR(Area(*draws[0].mesh), 20000, 1e-2f);
  EXPECT_EQ(draws[0].material->shaderName(), "UI");
}

TEST_F(CanvasDrawing, GroupsFadeAndHideTheirGraphics) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = Element("View", canvas.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* group = view.sceneObject().AddComponent<CanvasGroup>();
  Image& image = Cover("Image", view.transform());
  image.SetColor({1, 0, 0, 0.8f});
  group->SetAlpha(0.5f);
  auto draws = Overlay();
  ASSERT_EQ(draws.size(), 1u);
  // The group's alpha is multiplied into the vertex colours: 0.8 * 0.5 = 0.4. At zero the graphic
  // must produce no draw at all, not a transparent one.
  EXPECT_NEAR(draws[0].mesh->colors().front().a, 0.4f, 1e-5f);
  group->SetAlpha(0);
  EXPECT_TRUE(Overlay().empty());
}

TEST_F(CanvasDrawing, MaskedGraphicsCarryTheMaskAsScissor) {
  Canvas& canvas = MakeCanvas();
  // With anchors and pivot at the lower-left corner, position and size are directly the x, y,
  // width and height expected of the scissor. The viewport has no graphic of its own, so Row is
  // the only draw.
  RectTransform& viewport = Element("Viewport", canvas.transform(), {0, 0}, {0, 0}, {100, 200}, {400, 300}, {0, 0});
  viewport.sceneObject().AddComponent<RectMask>();
  Cover("Row", viewport.transform());
  const auto& draws = Overlay();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_TRUE(draws[0].hasClip);
  EXPECT_EQ(draws[0].clip, glm::ivec4(100, 200, 400, 300));
}

// The expected share is a fraction of the whole rectangle's area, and the origin is a number
// passed on with the method.
struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  float expectedShare;
};

class FillAmounts : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAmounts, FilledShareOfTheRectangle) {
  const FillCase c = GetParam();
  const FilledShape shape = BuildFilledRect({0, 0, 200, 100}, {0, 0, 1, 1}, {c.method, c.origin, c.amount, true});
  float area = 0;
  for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
    // With y pointing up, a clockwise triangle has a negative cross product, hence the subtraction
    // below. For (0,0), (0,100), (200,100) it is 0 * 100 - 100 * 200 = -20000, which adds 10000.
    // The small tolerance lets degenerate triangles pass.
    const glm::vec2 a = shape.positions[shape.triangles[i]], b = shape.positions[shape.triangles[i + 1]],
                    d = shape.positions[shape.triangles[i + 2]];
    const float cross = (b - a).x * (d - a).y - (b - a).y * (d - a).x;
    EXPECT_LE(cross, 1e-3f) << "triangle " << i / 3 << " is not clockwise";
    area -= cross * 0.5f;
  }
  EXPECT_NEAR(area / 20000.f, c.expectedShare, 1e-4f);
}

// The rectangle is twice as wide as high, so the eighth turn shows that the sweep follows its
// proportions: ending at a corner, it covers half of a 100 by 50 quarter, 2500 of 20000. A true
// 45-degree sweep would cover 1250 or 3750. The zero amount must leave no area.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillAmounts,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.3f, 0.3f}, FillCase{FillMethod::Vertical, 1, 0.75f, 0.75f},
                      FillCase{FillMethod::Radial360, 0, 0.25f, 0.25f}, FillCase{FillMethod::Radial360, 2, 0.5f, 0.5f},
                      FillCase{FillMethod::Radial360, 1, 0.125f, 0.125f},
                      FillCase{FillMethod::Radial180, 0, 0.5f, 0.5f}, FillCase{FillMethod::Radial90, 0, 1.f, 1.f},
                      FillCase{FillMethod::Radial360, 0, 0.f, 0.f}));

TEST(FillGeometry, RadialFillStartsAtItsOriginAndTurnsClockwise) {
  // A quarter from the bottom, clockwise, covers the lower-left quarter turn around the centre.
  const FilledShape shape = BuildFilledRect({0, 0, 100, 100}, {0, 0, 1, 1}, {FillMethod::Radial360, 0, 0.25f, true});
  // The centre is at (50, 50), so no vertex may lie right of it or above it. This checks the place
  // only; FillAmounts checks the area.
  for (const glm::vec2& p : shape.positions) {
    EXPECT_LE(p.x, 50.0001f);
    EXPECT_LE(p.y, 50.0001f);
  }
  // Texture coordinates follow the positions.
  for (size_t i = 0; i < shape.positions.size(); ++i) {
    EXPECT_NEAR(shape.uv[i].x * 100.f, shape.positions[i].x, 1e-3f);
    EXPECT_NEAR(shape.uv[i].y * 100.f, shape.positions[i].y, 1e-3f);
  }
}

// Gives the distinct x positions in ascending order. Rounding to hundredths merges edges that
// differ only by float error, such as 523.999 and 524.001.
std::vector<float> ColumnEdges(const Mesh& mesh) {
  std::set<float> xs;
  for (const glm::vec3& v : mesh.vertices()) xs.insert(std::round(v.x * 100.f) / 100.f);
  return {xs.begin(), xs.end()};
}

TEST_F(CanvasDrawing, SlicedAndTiledImagesKeepTheirCornersAndTileSize) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = Element("Panel", canvas.transform(), {0, 0}, {0, 0}, {500, 500}, {800, 400}, {0, 0});
  Image* image = panel.sceneObject().AddComponent<Image>();
  // The rounded panel is 64 pixels square with a 24-pixel border: its middle is 16 across.
  image->SetSprite(Sprite::Builtin("RoundedRect"));
  image->SetType(ImageType::Sliced);
  const Mesh& sliced = *Overlay().at(0).mesh;
  // The outer columns keep the border's 24 units, 500 + 24 and 1300 - 24, and only the middle
  // stretches.
  EXPECT_EQ(ColumnEdges(sliced), (std::vector<float>{500, 524, 1276, 1300}));
  EXPECT_NEAR(Area(sliced), 800 * 400, 1e-1f);

  image->SetType(ImageType::Tiled);
  // 80 less two 24-unit borders leaves 32, exactly two 16-unit tiles, so the middle gains one edge
  // at 540.
  panel.SetSizeDelta({80, 400});
  const Mesh& tiled = *Overlay().at(0).mesh;
  EXPECT_EQ(ColumnEdges(tiled), (std::vector<float>{500, 524, 540, 556, 580}));
  EXPECT_NEAR(Area(tiled), 80 * 400, 1e-1f);
}

TEST_F(CanvasDrawing, AMaskCutsItsShapeIntoTheStencilForItsChildrenAndTakesItBackAfter) {
  Canvas& canvas = MakeCanvas();
  RectTransform& frame = Element("Frame", canvas.transform(), {0, 0}, {0, 0}, {300, 300}, {200, 200});
  Image* shape = frame.sceneObject().AddComponent<Image>();
  shape->SetSprite(Sprite::Builtin("Circle"));
  auto* mask = frame.sceneObject().AddComponent<Mask>();
  Cover("Inside", frame.transform()).SetColor({1, 0, 0, 1});
  RectTransform& inner = Element("Inner", frame.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  inner.sceneObject().AddComponent<Image>();
  // Hides Inner's own picture but still cuts its shape, so the expected list has no row for Inner
  // being shown.
  inner.sceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  Cover("Deeper", inner.transform());
  Element("After", canvas.transform(), {0, 0}, {0, 0}, {800, 300}, {100, 100}).sceneObject().AddComponent<Image>();

  struct Expected {
    const char* what;
    StencilCompare compare;
    int reference;
    StencilOperation pass;
    bool writesColor;
  };
  // In drawing order, the reference is the mask depth a pixel must already have. Frame raises 0 to
  // 1, and Inner raises only pixels at 1 to 2, so Deeper shows where both shapes overlap. The
  // shapes are then taken out in reverse, 2 to 1 and 1 to 0, leaving the stencil as it was.
  const std::vector<Expected> expected = {
      {"frame shape in", StencilCompare::Equal, 0, StencilOperation::Increment, false},
      {"frame, inside its own shape", StencilCompare::Equal, 1, StencilOperation::Keep, true},
      {"inside", StencilCompare::Equal, 1, StencilOperation::Keep, true},
      {"inner shape in", StencilCompare::Equal, 1, StencilOperation::Increment, false},
      {"deeper, inside both", StencilCompare::Equal, 2, StencilOperation::Keep, true},
      {"inner shape out", StencilCompare::Equal, 2, StencilOperation::Decrement, false},
      {"frame shape out", StencilCompare::Equal, 1, StencilOperation::Decrement, false},
      {"after, unmasked", StencilCompare::Always, 0, StencilOperation::Keep, true}};
  const auto& draws = Overlay();
  // Must stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(draws.size(), expected.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    const StencilState& s = draws[i].stencil;
    EXPECT_EQ(s.compare, expected[i].compare) << expected[i].what;
    EXPECT_EQ(s.reference, expected[i].reference) << expected[i].what;
    EXPECT_EQ(s.pass, expected[i].pass) << expected[i].what;
    EXPECT_EQ(s.writesColor, expected[i].writesColor) << expected[i].what;
    if (s.touchesStencil()) {
      EXPECT_EQ(s.readMask, kUIMaskBits) << expected[i].what;
    }
    if (!expected[i].writesColor) {
      EXPECT_EQ(draws[i].material->shaderName(), "SpriteMask") << expected[i].what;
    }
  }
  // The frame's shape is its circle picture, as the shown frame is.
  EXPECT_EQ(draws[0].mainTexture, draws[1].mainTexture);
  // The shape must be taken out with the picture that put it in, or some pixels would keep a
  // raised count.
  EXPECT_EQ(draws[6].mainTexture, draws[0].mainTexture);

  // A switched-off mask masks nothing.
  mask->SetEnabled(false);
  // Looks only at the first draw, Frame's own image; Inner's mask is still enabled.
  EXPECT_EQ(Overlay()[0].stencil, StencilState{});
}

}  // namespace
}  // namespace engine
