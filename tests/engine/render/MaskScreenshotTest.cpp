// Masks, fills, slicing and tiling as the OpenGL device really draws them, read back from the
// frame under Xvfb: a half-disc sprite mask turned a quarter, a UI image in a round mask, a radial
// fill, sliced and tiled sprites at two sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MaskScreenshotFixture.h"

namespace engine {
namespace {

using namespace mask_screenshot;

TEST_F(MaskScreenshot, AHalfDiscMaskTurnedAQuarterShowsExactlyTheExpectedQuarter) {
  WorldCamera(4);
  // The right half of a disc of radius 2 units (64 pixels at 32 per unit), turned to cover the top.
  auto halfDisc = Picture(128, 128, [](int x, int y) {
    const float dx = static_cast<float>(x) + 0.5f - 64, dy = static_cast<float>(y) + 0.5f - 64;
    return dx >= 0 && dx * dx + dy * dy <= 64 * 64 ? kWhite : kClear;
  });
  SceneObject& maskObject = *SceneObject::Create("Mask");
  maskObject.transform().SetEulerAngles({0, 0, 90});
  maskObject.AddComponent<SpriteMask>()->SetSprite(Sprite::Create(halfDisc, Rect{}, {0.5f, 0.5f}, 32));
  // Two squares 1.2 units high and wide side by side: the left one shown inside the mask, the
  // right one outside it.
  auto square = Sprite::Create(Picture(4, 4, [](int, int) { return kWhite; }), Rect{}, {0.5f, 0.5f}, 4 / 1.2f);
  SpriteAt("Inside", square, {-0.6f, 0}, {1, 0, 0, 1}).SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  SpriteAt("Outside", square, {0.6f, 0}, {0, 1, 0, 1}).SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  SpriteAt("Unmasked", square, {0, 1.6f}, {0, 0, 1, 1});

  const DecodedImage image = Capture("half-disc-quarter.png");
  ASSERT_GT(image.width, 0);
  // Every pixel of the two squares, two pixels clear of the edges where rounding decides.
  const glm::ivec2 low = ScreenOf({-1.2f, -0.6f}), high = ScreenOf({1.2f, 0.6f}), centre = ScreenOf({0, 0});
  int wrong = 0, red = 0, green = 0;
  for (int y = low.y + 2; y < high.y - 2; ++y)
    for (int x = low.x + 2; x < high.x - 2; ++x) {
      if (std::abs(x - centre.x) <= 2 || std::abs(y - centre.y) <= 2) continue;
      const Rgb p = PixelAt(image, x, y);
      const bool left = x<centre.x, top = y> centre.y;
      const Rgb expected = left && top ? Rgb{255, 0, 0} : !left && !top ? Rgb{0, 255, 0} : Rgb{0, 0, 0};
      if (std::abs(p.r - expected.r) > 8 || std::abs(p.g - expected.g) > 8 || p.b > 8) ++wrong;
      red += p.r > 200;
      green += p.g > 200;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_NEAR(static_cast<float>(red) / static_cast<float>(green), 1.f, 0.05f);
  // A sprite that meets no mask is drawn whole.
  EXPECT_GT(WorldPixel(image, {0.3f, 1.6f}).b, 240);
  EXPECT_GT(WorldPixel(image, {-0.3f, 1.6f}).b, 240);
}

TEST_F(MaskScreenshot, ARadialFillAtAQuarterCoversAQuarterAndARoundMaskCutsItsChildren) {
  WorldCamera(2);
  Canvas& canvas = *SceneObject::Create("Canvas")->AddComponent<Canvas>();
  const auto element = [&](const char* name, Transform& parent, glm::vec2 position, glm::vec2 size) -> RectTransform& {
    SceneObject& object = *SceneObject::Create(name);
    object.transform().SetParent(&parent, false);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  };
  RectTransform& dial = element("Dial", canvas.transform(), {0, 500}, {500, 500});
  Image* fill = dial.sceneObject().AddComponent<Image>();
  fill->SetColor({0, 0, 1, 1});
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Radial360);
  fill->SetFillAmount(0.25f);
  RectTransform& avatar = element("Avatar", canvas.transform(), {0, -500}, {500, 500});
  avatar.sceneObject().AddComponent<Image>()->SetSprite(Sprite::Builtin("Circle"));
  avatar.sceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  element("Face", avatar.transform(), {0, 0}, {600, 600}).sceneObject().AddComponent<Image>()->SetColor({1, 0, 0, 1});

  const DecodedImage image = Capture("radial-fill-and-round-mask.png");
  ASSERT_GT(image.width, 0);
  const auto screenBox = [&](RectTransform& rect) { return ScreenBox(canvas, rect); };
  // A quarter from the bottom, clockwise: the lower-left quarter of the square, nothing else.
  const auto [dialLow, dialHigh] = screenBox(dial);
  const glm::ivec2 dialCentre = (dialLow + dialHigh) / 2;
  int blue = 0, total = 0, stray = 0;
  for (int y = dialLow.y; y < dialHigh.y; ++y)
    for (int x = dialLow.x; x < dialHigh.x; ++x) {
      ++total;
      if (PixelAt(image, x, y).b < 128) continue;
      ++blue;
      if (x > dialCentre.x + 1 || y > dialCentre.y + 1) ++stray;
    }
  EXPECT_NEAR(static_cast<float>(blue) / static_cast<float>(total), 0.25f, 0.01f);
  EXPECT_EQ(stray, 0);

  // The red face is larger than its round mask: only the disc shows.
  const auto [low, high] = screenBox(avatar);
  const glm::ivec2 middle = (low + high) / 2;
  const float radius = static_cast<float>(high.x - low.x) / 2;
  int inDisc = 0, redInDisc = 0, redOutside = 0;
  for (int y = low.y - 20; y < high.y + 20; ++y)
    for (int x = low.x - 20; x < high.x + 20; ++x) {
      const float d = glm::length(glm::vec2(x - middle.x, y - middle.y) + 0.5f);
      const bool red = PixelAt(image, x, y).r > 128;
      // The shape's edge is where the picture's alpha fades out, a pixel or two round the disc.
      if (d < radius * 0.94f) {
        ++inDisc;
        redInDisc += red;
      } else if (d > radius * 1.06f) {
        redOutside += red;
      }
    }
  EXPECT_EQ(redInDisc, inDisc);
  EXPECT_EQ(redOutside, 0);
}

TEST_F(MaskScreenshot, SlicedAndTiledSpritesKeepTheirBordersAndTileSizeAtAnySize) {
  WorldCamera(5);
  const float unit = PixelsPerUnit();
  // A 32-pixel picture at 32 per unit: an 8-pixel red border (a quarter unit) round a blue middle.
  auto framed = Picture(32, 32, [](int x, int y) {
    const bool border = x < 8 || y < 8 || x >= 24 || y >= 24;
    return border ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
  });
  auto frame = Sprite::Create(framed, Rect{}, {0.5f, 0.5f}, 32, glm::vec4(8));
  // A 16-pixel tile at 16 per unit whose two left columns are green.
  auto striped = Picture(16, 16, [](int x, int) {
    return x < 2 ? Color32{0, 255, 0, 255} : Color32{255, 255, 0, 255};
  });
  auto tile = Sprite::Create(striped, Rect{}, {0, 0.5f}, 16);

  const glm::vec2 sizes[2] = {{3, 1}, {1.5f, 2}};
  SpriteRenderer* sliced[2];
  for (int i = 0; i < 2; ++i) {
    sliced[i] = &SpriteAt("Sliced", frame, {0, 3.2f - 2.f * static_cast<float>(i)}, Color::White());
    sliced[i]->SetDrawMode(SpriteDrawMode::Sliced);
    sliced[i]->SetSize(sizes[i]);
  }
  const float lengths[2] = {3.5f, 2.25f};
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer& tiled = SpriteAt("Tiled", tile, {-2.f, -1.5f - 1.5f * static_cast<float>(i)}, Color::White());
    tiled.SetDrawMode(SpriteDrawMode::Tiled);
    tiled.SetSize({lengths[i], 1});
  }
  const DecodedImage image = Capture("sliced-and-tiled.png");
  ASSERT_GT(image.width, 0);

  // Runs of one colour along a row or column of pixels.
  const auto runLength = [&](glm::ivec2 from, glm::ivec2 step, auto matches) {
    int length = 0;
    for (glm::ivec2 p = from; matches(PixelAt(image, p.x, p.y)); p += step) ++length;
    return length;
  };
  const auto isRed = [](Rgb p) { return p.r > 200 && p.b < 60; };
  for (int i = 0; i < 2; ++i) {
    const Rect r = sliced[i]->LocalRect();
    const glm::vec2 at = glm::vec2(sliced[i]->transform().position());
    const glm::ivec2 left = ScreenOf(at + glm::vec2(r.xMin(), 0)) + glm::ivec2(1, 0);
    const glm::ivec2 bottom = ScreenOf(at + glm::vec2(0, r.yMin())) + glm::ivec2(0, 1);
    EXPECT_NEAR(runLength(left, {1, 0}, isRed) + 1, unit / 4, 1.5f) << "left border of size " << i;
    EXPECT_NEAR(runLength(bottom, {0, 1}, isRed) + 1, unit / 4, 1.5f) << "bottom border of size " << i;
    const glm::ivec2 right = ScreenOf(at + glm::vec2(r.xMax(), 0)) - glm::ivec2(1, 0);
    EXPECT_NEAR(runLength(right, {-1, 0}, isRed) + 1, unit / 4, 1.5f) << "right border of size " << i;
    EXPECT_GT(WorldPixel(image, at).b, 200) << "middle of size " << i;
  }
  // Green stripes start every unit along each tiled sprite, as many as tiles begin within it.
  for (int i = 0; i < 2; ++i) {
    const float y = -1.5f - 1.5f * static_cast<float>(i);
    const glm::ivec2 from = ScreenOf({-2.f, y}), to = ScreenOf({-2.f + lengths[i], y});
    std::vector<int> starts;
    bool inStripe = false;
    for (int x = from.x; x < to.x; ++x) {
      const Rgb p = PixelAt(image, x, from.y);
      const bool green = p.g > 200 && p.r < 60;
      if (green && !inStripe) starts.push_back(x);
      inStripe = green;
    }
    ASSERT_EQ(starts.size(), static_cast<size_t>(std::ceil(lengths[i]))) << "tiles of length " << lengths[i];
    for (size_t s = 1; s < starts.size(); ++s)
      EXPECT_NEAR(static_cast<float>(starts[s] - starts[s - 1]), unit, 1.5f) << "tile " << s;
  }
}

}  // namespace
}  // namespace engine
