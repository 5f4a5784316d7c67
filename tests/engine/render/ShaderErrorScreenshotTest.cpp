// A shader asset that does not compile, drawn by the OpenGL device in a real window (Xvfb): the
// log names its file and line, the quad is drawn in the magenta error material, and a shader
// asset that does compile draws beside it with its property defaults. Skipped without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/CommandLine.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/SinkCapture.h"
#include "support/Screenshots.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class ShaderErrorScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Assets::SetRoot(assets.path());
    auto started = StartGraphics(world, CommandLine{});
    ASSERT_TRUE(started) << started.error();
    graphics = std::move(started).value();
  }
  void TearDown() override { Assets::ClearCache(); }

  // A quad filling half of an orthographic view of height 2 on a black background.
  void HalfQuad(float x, const std::string& shader) {
    SceneObject& quad = *SceneObject::Create(shader);
    quad.transform().SetPosition({x, 0, 0});
    quad.transform().SetLocalScale({1.2f, 2.4f, 1});
    quad.AddComponent<MeshFilter>()->SetPrimitive("Quad");
    quad.AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(shader));
  }

  static glm::ivec3 PixelAt(const DecodedImage& image, float u, float v) {
    const int x = static_cast<int>(u * static_cast<float>(image.width));
    const int y = static_cast<int>(v * static_cast<float>(image.height));
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
  }

  testing_support::TempFolder assets;
  testing_support::SinkCapture log;
  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
};

TEST_F(ShaderErrorScreenshot, ABrokenShaderNamesItsFileAndLineAndDrawsMagenta) {
  assets.Write("Game/Shaders/Tint.frag", "uniform vec4 _Tint;\nvoid main() { o_Color = _Tint; }\n");
  assets.Write(
      "Game/Shaders/Tint.shader",
      R"({"fragment": ["Tint.frag"], "properties": [{"name": "_Tint", "type": "Color", "default": [0, 1, 0, 1]}]})");
  assets.Write("Game/Shaders/Broken.frag", "uniform vec4 _Tint;\nvoid main() {\n  o_Color = _Tint\n}\n");
  assets.Write("Game/Shaders/Broken.shader", R"({"fragment": ["Broken.frag"]})");

  SceneObject& eye = *SceneObject::Create("Camera");
  eye.transform().SetPosition({0, 0, -5});
  auto* camera = eye.AddComponent<Camera>();
  camera->SetMainCamera(true);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::Black());
  HalfQuad(-0.5f, "Game/Shaders/Broken.shader");
  HalfQuad(0.5f, "Game/Shaders/Tint.shader");
  for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0 / 60);
  const DecodedImage image = testing_support::CaptureScreenshot("shader-error.png");
  ASSERT_GT(image.width, 0);

  // A quarter of the way in from either side lies inside one quad only, whatever the screen's shape.
  const glm::ivec3 broken = PixelAt(image, 0.25f, 0.5f);
  const glm::ivec3 tinted = PixelAt(image, 0.75f, 0.5f);
  EXPECT_EQ(broken, glm::ivec3(255, 0, 255)) << "the error material";
  EXPECT_EQ(tinted, glm::ivec3(0, 255, 0)) << "the working shader asset with its default";

  int reports = 0;
  for (const LogEntry& entry : log.entries) {
    if (entry.severity != LogSeverity::Error) continue;
    ++reports;
    EXPECT_NE(entry.text.find("shader Game/Shaders/Broken.shader (fragment) does not compile"), std::string::npos)
        << entry.text;
    EXPECT_NE(entry.text.find("Game/Shaders/Broken.frag:4: error"), std::string::npos) << entry.text;
  }
  EXPECT_EQ(reports, 1) << "reported once, not every frame";
}

}  // namespace
}  // namespace engine
