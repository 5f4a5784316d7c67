/*
 * Starts real graphics on a world, lets a test place sprites, masks and interface elements, and
 * reads the drawn frame back as pixels. A test usually sets up a camera with WorldCamera(), adds
 * its objects, calls Capture() and then looks up colours by world position or by an element's box
 * on screen. The world helpers share the camera that WorldCamera() stores, so it has to be called
 * before them. Picture() makes small textures whose exact colours can be found again in the
 * capture.
 */
#pragma once
// A window over a black background for reading back what masks, fills, slicing and tiling draw
// (saved in build/screenshots/masks/ for a look). Skipped where there is no display.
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
#include "support/SinkCapture.h"
#include "support/Screenshots.h"

namespace engine::mask_screenshot {

// Signed ints rather than bytes, so that the value for outside the frame fits and differences
// between colours can go below zero.
struct Rgb {
  int r, g, b;
};

// Outside the frame reads as an impossible colour, so it never passes for a drawn one.
inline Rgb PixelAt(const DecodedImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-100, -100, -100};
  // Four bytes to a pixel, row after row: in an image 1080 wide, pixel (2, 1) starts at (1080 + 2)
  // * 4 = 4328. Widening before the multiplication keeps large images from overflowing an int.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

// A picture of one colour per pixel, drawn point-sampled so edges stay sharp.
inline std::shared_ptr<Texture2D> Picture(int width, int height, const std::function<Color32(int, int)>& colour) {
  auto texture = std::make_shared<Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, colour(x, y));
  texture->SetFilterMode(FilterMode::Point);
  // Comes after the last pixel is set.
  texture->Apply();
  return texture;
}

inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kClear{0, 0, 0, 0};

// Members are destroyed in reverse order: graphics goes before the world it was started with, and
// the log capture outlasts both.
class MaskScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp() at once and the test body doesn't run, so graphics stays null.
    // TearDown() still runs and therefore doesn't touch it.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Assets::SetRoot(OSTRAK_ASSETS_DIR);
    auto started = StartGraphics(world, CommandLine{});
    ASSERT_TRUE(started) << started.error();
    graphics = std::move(started).value();
  }
  // Runs before the members are destroyed, so the cache lets go of its assets while graphics still
  // exists.
  void TearDown() override { Assets::ClearCache(); }

  // An orthographic camera over a black background, showing 2 * size units top to bottom.
  Camera& WorldCamera(float size, glm::vec2 centre = {0, 0}) {
    // At z = -10, in front of the sprites, which SpriteAt() places at z = 0. A second call makes
    // the new camera the one the helpers use.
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
    // Objects made just before the call go through three whole frames before the picture is taken.
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
    return testing_support::CaptureScreenshot("masks/" + name);
  }

  glm::ivec2 ScreenOf(glm::vec2 worldPoint) const {
    // Needs WorldCamera() first. Flooring gives the pixel that holds the point, and also keeps
    // points just off the left or bottom edge outside: -0.5 becomes -1, where a plain cast would
    // give 0, a pixel of the frame.
    const glm::vec3 p = camera->WorldToScreenPoint({worldPoint, 0});
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
  }
  Rgb WorldPixel(const DecodedImage& image, glm::vec2 worldPoint) const {
    const glm::ivec2 p = ScreenOf(worldPoint);
    return PixelAt(image, p.x, p.y);
  }
  float PixelsPerUnit() const {
    // The orthographic size is half the visible height, hence the 2: 2340 pixels at size 5 make
    // 234 to a unit.
    return static_cast<float>(camera->pixelRect().height) / (2 * camera->orthographicSize());
  }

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
    // Starts inside out, so the first corner replaces both ends.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& c : rect.GetWorldCorners()) {
      const glm::vec2 p(canvas.WorldToScreen(c));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // Rounds rather than truncates, so that a corner computed as 99.9996 counts as 100 and not 99.
    return {glm::ivec2(glm::round(lo)), glm::ivec2(glm::round(hi))};
  }

  // The path must load and the component must sit on the copy's root object, since the result is
  // returned by reference. The checks name the path when either is not so.
  template <class T>
  T& FromTemplate(const std::string& path, Transform* parent = nullptr) {
    auto original = Resources::Load<Template>(path);
    EXPECT_TRUE(original) << path;
    SceneObject* copy = Instantiate(*original, parent);
    T* component = copy->GetComponent<T>();
    EXPECT_TRUE(component) << path;
    return *component;
  }

  testing_support::SinkCapture log;
  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
  Camera* camera = nullptr;
};

}  // namespace engine::mask_screenshot
