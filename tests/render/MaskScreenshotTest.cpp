// Masks, fills, slicing and tiling as the OpenGL device really draws them, read back from the
// frame under Xvfb (saved in build/screenshots/masks/ for a look): a half-disc sprite mask turned a
// quarter, a UI image in a round mask, a radial fill, sliced and tiled sprites at two sizes, and the
// shipped progress bar templates. Skipped where there is no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/app/CommandLine.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/Screenshots.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressBarCircular.h"
#include "ui/ProgressBarHorizontal.h"

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
};

// Outside the frame reads as an impossible colour, so it never passes for a drawn one.
Rgb PixelAt(const DecodedImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-100, -100, -100};
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

// A picture of one colour per pixel, drawn point-sampled so edges stay sharp.
std::shared_ptr<Texture2D> Picture(int width, int height, const std::function<Color32(int, int)>& colour) {
  auto texture = std::make_shared<Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, colour(x, y));
  texture->SetFilterMode(FilterMode::Point);
  texture->Apply();
  return texture;
}

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

class MaskScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Assets::SetRoot(OSTRAK_ASSETS_DIR);
    std::string error;
    graphics = StartGraphics(world, CommandLine{}, error);
    ASSERT_TRUE(graphics) << error;
  }
  void TearDown() override { Assets::ClearCache(); }

  // An orthographic camera over a black background, showing 2 * size units top to bottom.
  Camera& WorldCamera(float size, glm::vec2 centre = {0, 0}) {
    SceneObject& object = *SceneObject::Create("Camera");
    object.transform().SetPosition({centre, -10});
    camera = object.AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    return *camera;
  }

  DecodedImage Capture(const std::string& name) {
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
    return testing_support::CaptureScreenshot("masks/" + name);
  }

  glm::ivec2 ScreenOf(glm::vec2 worldPoint) const {
    const glm::vec3 p = camera->WorldToScreenPoint({worldPoint, 0});
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
  }
  Rgb WorldPixel(const DecodedImage& image, glm::vec2 worldPoint) const {
    const glm::ivec2 p = ScreenOf(worldPoint);
    return PixelAt(image, p.x, p.y);
  }
  float PixelsPerUnit() const { return static_cast<float>(camera->pixelRect().height) / (2 * camera->orthographicSize()); }

  SpriteRenderer& SpriteAt(const char* name, std::shared_ptr<Sprite> sprite, glm::vec2 position, Color color) {
    SceneObject& object = *SceneObject::Create(name);
    object.transform().SetPosition({position, 0});
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    return *renderer;
  }

  // The element's rectangle on screen: lowest and highest pixel corner.
  static std::pair<glm::ivec2, glm::ivec2> ScreenBox(const Canvas& canvas, const RectTransform& rect) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& c : rect.GetWorldCorners()) {
      const glm::vec2 p(canvas.WorldToScreen(c));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return {glm::ivec2(glm::round(lo)), glm::ivec2(glm::round(hi))};
  }

  template <class T>
  T& FromTemplate(const std::string& path, Transform* parent = nullptr) {
    auto original = Resources::Load<Template>(path);
    EXPECT_TRUE(original) << path;
    SceneObject* copy = Instantiate(*original, parent);
    T* component = copy->GetComponent<T>();
    EXPECT_TRUE(component) << path;
    return *component;
  }

  testing_support::LogCapture log;
  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
  Camera* camera = nullptr;
};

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
      const bool left = x < centre.x, top = y > centre.y;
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
  auto striped = Picture(16, 16, [](int x, int) { return x < 2 ? Color32{0, 255, 0, 255} : Color32{255, 255, 0, 255}; });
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

TEST_F(MaskScreenshot, TheShippedProgressBarsShowTheirProgressThroughRealMasks) {
  WorldCamera(4, {1.5f, 0});
  auto& ring = FromTemplate<ProgressBarCircular>("UI/ProgressBars/ProgressBarCircular");
  ring.transform().SetPosition({1.5f, 1.5f, 0});
  auto& bar = FromTemplate<ProgressBarHorizontal>("UI/ProgressBars/ProgressBarHorizontal");
  bar.transform().SetPosition({0, -1.5f, 0});
  Canvas& canvas = *SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto& uiBar = FromTemplate<ProgressBar>("UI/ProgressBars/ProgressBar", &canvas.transform());
  RectTransform::Of(uiBar.sceneObject()).SetAnchoredPosition({0, -1000});

  // The ring fills clockwise from the top; the ring's middle is 1 unit from its centre.
  const auto ringPoint = [&](float clockwiseDegrees) {
    const float a = glm::radians(90.f - clockwiseDegrees);
    return glm::vec2(1.5f, 1.5f) + glm::vec2(std::cos(a), std::sin(a));
  };
  const auto lit = [](Rgb p) { return p.b > 180 && p.g > 140; };
  float barShows = 0;
  struct RingCase {
    float progress;
    bool quarters[4];  // filled from twelve o'clock clockwise
  };
  for (const RingCase& c : {RingCase{0.25f, {true, false, false, false}}, RingCase{0.5f, {true, true, false, false}},
                            RingCase{0.75f, {true, true, true, false}}, RingCase{0.f, {false, false, false, false}}}) {
    ring.SetProgress(c.progress);
    bar.SetProgress(c.progress);
    uiBar.SetPercentage(c.progress, true);
    const DecodedImage image = Capture("progress-bars-" + std::to_string(static_cast<int>(c.progress * 100)) + ".png");
    ASSERT_GT(image.width, 0);
    for (int q = 0; q < 4; ++q) {
      for (float within : {15.f, 45.f, 75.f})
        EXPECT_EQ(lit(WorldPixel(image, ringPoint(90.f * static_cast<float>(q) + within))), c.quarters[q])
            << "ring at " << c.progress << ", quarter " << q << " +" << within;
    }
    // The straight bar (from world x 0 to 3) is green up to its progress, a dark track beyond; it
    // never goes back.
    barShows = std::max(barShows, c.progress);
    for (float x : {0.3f, 0.6f, 0.9f, 1.2f, 1.8f, 2.1f, 2.4f, 2.7f}) {
      if (std::abs(x - 3 * barShows) < 0.1f) continue;
      const Rgb p = WorldPixel(image, {x, -1.5f});
      EXPECT_EQ(p.g > 150 && p.g > p.b, x < 3 * barShows) << "bar at " << c.progress << ", x " << x;
    }
    // The UI bar likewise, through its filled mask.
    const auto [low, high] = ScreenBox(canvas, RectTransform::Of(uiBar.sceneObject()));
    for (float share : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
      const Rgb p = PixelAt(image, low.x + static_cast<int>(share * static_cast<float>(high.x - low.x)), (low.y + high.y) / 2);
      if (std::abs(share - c.progress) < 0.03f) continue;
      EXPECT_EQ(p.g > 150 && p.g > p.b, share < c.progress) << "UI bar at " << c.progress << ", share " << share;
    }
  }
  for (const LogEntry& entry : log.entries) EXPECT_NE(entry.severity, LogSeverity::Error) << entry.text;
}

}  // namespace
}  // namespace engine
