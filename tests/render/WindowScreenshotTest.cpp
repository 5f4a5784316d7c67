// Window mode end to end: a small lit scene with a blob shadow and a UI panel with text, drawn by
// the OpenGL device into a real window (Xvfb with Mesa's software renderer in CI) and saved as a
// PNG that must show the scene. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/CommandLine.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsRuntime.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Makes a new material on each call, so recolouring one shape leaves the others alone.
std::shared_ptr<Material> Lit(Color color) {
  auto material = std::make_shared<Material>("SimpleLit");
  material->SetColor(color);
  return material;
}

// The primitive's name does double duty, as the object's name and as the mesh to draw.
SceneObject& Shape(const char* primitive, const glm::vec3& position, const glm::vec3& scale, Color color) {
  SceneObject& object = *SceneObject::Create(primitive);
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  object.AddComponent<MeshFilter>()->SetPrimitive(primitive);
  object.AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(color));
  return object;
}

// Both anchors sit on one point, so the size delta is the element's full size and the position is
// an offset from that point of the parent.
RectTransform& UiElement(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  SceneObject& object = *SceneObject::Create(name);
  object.transform().SetParent(&parent, false);
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Text& Label(RectTransform& parent, const std::string& text, float size, Color color) {
  RectTransform& rect = UiElement("Label", parent.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Spreading the anchors to the parent's corners with a zero size delta makes the label exactly
  // as large as its parent, so the centred text sits in the middle of the panel or button.
  rect.SetAnchors({0, 0}, {1, 1});
  auto* label = rect.sceneObject().AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(TextAlignment::MiddleCenter);
  return *label;
}

void BuildScene() {
  SceneObject& camera = *SceneObject::Create("Main Camera");
  camera.transform().SetPosition({0, 4.2f, -8.5f});
  // The view drops 3.8 units over 8.5, about 24 degrees downwards, which brings the ground and the
  // shadows on it into the picture.
  camera.transform().LookAt({0, 0.4f, 0});
  auto* view = camera.AddComponent<Camera>();
  view->SetMainCamera(true);
  view->SetClearFlags(CameraClearFlags::Skybox);
  view->SetFieldOfView(50);

  SceneObject& sun = *SceneObject::Create("Sun");
  sun.transform().SetEulerAngles({55, -35, 0});
  sun.AddComponent<Light>();

  Shape("Plane", {0, 0, 0}, {4, 1, 4}, {0.56f, 0.8f, 0.5f, 1});
  // The centre's height of 0.75 is half the scale of 1.5, so a cube of unit size stands exactly on
  // the plane at height 0.
  SceneObject& cube = Shape("Cube", {-0.9f, 0.75f, 0}, glm::vec3(1.5f), {1.f, 0.5f, 0.42f, 1});
  cube.transform().SetEulerAngles({0, 28, 0});
  cube.AddComponent<BlobShadow>()->SetSize({2.2f, 2.2f});
  SceneObject& ball = Shape("Sphere", {1.5f, 1.6f, -0.6f}, glm::vec3(1.1f), {1.f, 0.84f, 0.3f, 1});
  ball.AddComponent<BlobShadow>()->SetSize({1.3f, 1.3f});

  SceneObject& canvasObject = *SceneObject::Create("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& root = canvasObject.transform();

  // Anchored to the top edge, hence the negative offset downwards; the button below hangs on the
  // bottom edge with a positive one, so each keeps its distance from its own edge at any canvas
  // height.
  RectTransform& panel = UiElement("Panel", root, {0.5f, 1.f}, {0, -330}, {900, 380});
  auto* background = panel.sceneObject().AddComponent<Image>();
  background->SetSprite(Sprite::Builtin("RoundedRect"));
  background->SetType(ImageType::Sliced);
  background->SetColor({1, 1, 1, 0.92f});
  Text& title = Label(panel, "Level 12\nPull the pin!", 92, {0.25f, 0.22f, 0.35f, 1});
  title.SetLineSpacing(1.1f);

  RectTransform& button = UiElement("Play", root, {0.5f, 0.f}, {0, 300}, {620, 200});
  auto* face = button.sceneObject().AddComponent<Image>();
  face->SetSprite(Sprite::Builtin("RoundedRect"));
  face->SetType(ImageType::Sliced);
  face->SetColor({0.36f, 0.7f, 1.f, 1});
  button.sceneObject().AddComponent<Button>();
  Label(button, "PLAY", 96, Color::White());
}

TEST(WindowScreenshot, LitSceneWithShadowAndPanelIsNotBlank) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  const auto dir = std::filesystem::temp_directory_path() / "ostrak-render-screenshot";
  std::filesystem::create_directories(dir);
  World world;
  Assets::SetRoot(dir);
  CommandLine options;
  std::string error;
  // Declared after the world, the graphics are destroyed before it when the test ends.
  auto graphics = StartGraphics(world, options, error);
  ASSERT_TRUE(graphics) << error;
  BuildScene();
  for (int frame = 0; frame < 5; ++frame) world.RunFrame(1.0 / 60);

  const auto file = dir / "scene.png";
  ASSERT_TRUE(graphics->SaveScreenshot(file, error)) << error;
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DecodedImage image;
  ASSERT_TRUE(ImageCodec::Decode(bytes, image, error)) << error;
  // The decoded picture must match the screen's size, so a cropped or scaled capture fails even if
  // its colours look right.
  EXPECT_EQ(image.width, Screen::width());
  EXPECT_EQ(image.height, Screen::height());

  // A drawn frame has many colours: sky, grass, lit and shaded faces, the panel and its text.
  std::set<uint32_t> colours;
  // Four bytes a pixel times seven samples every seventh pixel, and the i + 3 bound keeps the last
  // sample whole.
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 40u);

  // The camera and the overlay both drew: four 3D draws (plane, cube, sphere, two shadows) and UI.
  const FrameRecord& frame = graphics->pipeline().lastFrame();
  // This has to stop the test on a mismatch, because front() below needs a camera in the list.
  ASSERT_EQ(frame.cameras.size(), 1u);
  // Five matches the plane, the cube, the ball and their two blob shadows; a lower bound leaves
  // room for further commands.
  EXPECT_GE(frame.cameras.front().commands.size(), 5u);
  EXPECT_FALSE(frame.overlay.empty());
  EXPECT_TRUE(frame.shadowMap);
}

}  // namespace
}  // namespace engine
