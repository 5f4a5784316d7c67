// Window mode end to end, drawn by the OpenGL device into a real window (Xvfb with Mesa's
// software renderer in CI) and saved as PNGs beside the build (build/screenshots/) for people to
// look at: a lit scene with shadows and a UI panel with text, and a scene that draws with every
// built-in shader and the stencil game's shader assets. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SinkCapture.h"
#include "support/Screenshots.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Main cameras made by MainCamera leave this layer out and the canvas camera sees nothing else, so
// brush stamps land in the render texture without also showing up in the main view.
constexpr int kPaintedLayer = 16;

// The shader is given either by a built-in name or by a path below the assets root. Each call
// makes a separate material, so a keyword or texture set on one object does not reach another.
std::shared_ptr<Material> MakeMaterial(const char* shader, Color color = Color::White()) {
  auto material = std::make_shared<Material>(shader);
  material->SetColor(color);
  return material;
}

// The primitive's name serves both as the object's name and as the mesh to look up, so it has to
// be one that MeshFilter knows.
SceneObject& Shape(const char* primitive, const glm::vec3& position, const glm::vec3& scale,
                   std::shared_ptr<Material> material) {
  SceneObject& object = *SceneObject::Create(primitive);
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  object.AddComponent<MeshFilter>()->SetPrimitive(primitive);
  object.AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return object;
}

// Both anchors get the same point, so the element keeps the given size instead of stretching with
// its parent, and the position is an offset from that point. Anchor {0.5, 1} with position {0,
// -330} hangs an element below the middle of the top edge.
RectTransform& UiElement(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  SceneObject& object = *SceneObject::Create(name);
  object.transform().SetParent(&parent, false);
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// The element starts as a point of no size. Moving its anchors to opposite corners of the parent
// while offset and size stay zero makes it cover the parent exactly, which is what centres the
// text there.
Text& Label(RectTransform& parent, const std::string& text, float size, Color color) {
  RectTransform& rect = UiElement("Label", parent.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect.SetAnchors({0, 0}, {1, 1});
  auto* label = rect.sceneObject().AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(TextAlignment::MiddleCenter);
  return *label;
}

// Sliced drawing keeps the rounded corners at their own size, however wide the element is; a
// simple stretch would distort them on a 900 x 380 panel.
Image& Panel(RectTransform& rect, Color color) {
  auto* image = rect.sceneObject().AddComponent<Image>();
  image->SetSprite(Sprite::Builtin("RoundedRect"));
  image->SetType(ImageType::Sliced);
  image->SetColor(color);
  return *image;
}

Camera& MainCamera(glm::vec3 position, glm::vec3 target) {
  SceneObject& camera = *SceneObject::Create("Main Camera");
  camera.transform().SetPosition(position);
  camera.transform().LookAt(target);
  auto* view = camera.AddComponent<Camera>();
  view->SetMainCamera(true);
  view->SetClearFlags(CameraClearFlags::Skybox);
  view->SetFieldOfView(50);
  // Bit 16 is cleared and the others stay set, which gives the mask 0xFFFEFFFF.
  view->SetCullingMask({~(1u << kPaintedLayer)});
  return *view;
}

// Each test gets its own world, graphics runtime and empty assets folder. Either a skip or a
// failed assertion in SetUp keeps the test body from running, so the bodies can use graphics
// without a null check. TearDown still runs in both cases.
class WindowScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Assets::SetRoot(assets.path());
    auto started = StartGraphics(world, CommandLine{});
    ASSERT_TRUE(started) << started.error();
    graphics = std::move(started).value();
  }
  void TearDown() override { Assets::ClearCache(); }

  // Runs a few frames, saves the last and returns it decoded.
  DecodedImage Capture(const std::string& name, int frames = 5) {
    // Time moves in fixed steps, so five frames are always 5/60 of a second however slow the
    // machine is. With zero frames nothing new is drawn, and the picture is the one left by the
    // caller's own last frame.
    for (int frame = 0; frame < frames; ++frame) world.RunFrame(1.0 / 60);
    return testing_support::CaptureScreenshot(name);
  }

  // Warnings and plain messages are left out, so they do not fail a test.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const LogEntry& entry : log.entries)
      if (entry.severity == LogSeverity::Error) errors.push_back(entry.text);
    return errors;
  }

  // Members are destroyed in reverse order: graphics goes first, while the world it was started
  // with is still there, and the log and assets folder outlast both. Keep graphics last.
  testing_support::TempFolder assets;
  testing_support::SinkCapture log;
  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
};

TEST_F(WindowScreenshot, LitSceneWithShadowAndPanelIsNotBlank) {
  MainCamera({0, 4.2f, -8.5f}, {0, 0.4f, 0});
  SceneObject& sun = *SceneObject::Create("Sun");
  sun.transform().SetEulerAngles({55, -35, 0});
  // The light keeps its default settings, and the shadow map expected at the end depends on those
  // defaults casting shadows.
  sun.AddComponent<Light>();
  Shape("Plane", {0, 0, 0}, {4, 1, 4}, MakeMaterial("SimpleLit", {0.56f, 0.8f, 0.5f, 1}));
  // The height of 0.75 is half the scale of 1.5, so a cube of unit size stands on the plane at
  // height 0.
  SceneObject& cube =
      Shape("Cube", {-0.9f, 0.75f, 0}, glm::vec3(1.5f), MakeMaterial("SimpleLit", {1.f, 0.5f, 0.42f, 1}));
  cube.transform().SetEulerAngles({0, 28, 0});
  cube.AddComponent<BlobShadow>()->SetSize({2.2f, 2.2f});
  SceneObject& ball =
      Shape("Sphere", {1.5f, 1.6f, -0.6f}, glm::vec3(1.1f), MakeMaterial("SimpleLit", {1.f, 0.84f, 0.3f, 1}));
  ball.AddComponent<BlobShadow>()->SetSize({1.3f, 1.3f});

  Transform& root = SceneObject::Create("Canvas")->AddComponent<Canvas>()->transform();
  RectTransform& panel = UiElement("Panel", root, {0.5f, 1.f}, {0, -330}, {900, 380});
  Panel(panel, {1, 1, 1, 0.92f});
  Label(panel, "Level 12\nPull the pin!", 92, {0.25f, 0.22f, 0.35f, 1}).SetLineSpacing(1.1f);
  RectTransform& button = UiElement("Play", root, {0.5f, 0.f}, {0, 300}, {620, 200});
  Panel(button, {0.36f, 0.7f, 1.f, 1});
  button.sceneObject().AddComponent<Button>();
  Label(button, "PLAY", 96, Color::White());

  const DecodedImage image = Capture("lit-scene.png");
  EXPECT_EQ(image.width, Screen::width());
  EXPECT_EQ(image.height, Screen::height());
  // A frame of one flat colour would count 1. A threshold is used rather than an exact picture
  // because smoothing and rounding differ between OpenGL drivers.
  EXPECT_GT(testing_support::DistinctColours(image), 40u);
  // The camera drew the plane, the cube, the sphere and two blob shadows; the overlay the UI.
  const FrameRecord& frame = graphics->pipeline().lastFrame();
  // This has to stop the test when it fails, because front() on an empty list is undefined.
  ASSERT_EQ(frame.cameras.size(), 1u);
  EXPECT_EQ(frame.cameras.front().commands.size(), 5u);
  EXPECT_FALSE(frame.overlay.empty());
  EXPECT_TRUE(frame.shadowMap);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A model turned to face the other way by a negative scale (a 2D character walking left) keeps
// its front faces: its winding is mirrored, so the culled side is too.
TEST_F(WindowScreenshot, MirroredModelsShowTheirFrontFaces) {
  Camera& camera = MainCamera({0, 0, -6}, {0, 0, 0});
  const Color red{1, 0, 0, 1};
  Shape("Quad", {-0.6f, 0, 0}, {0.8f, 0.8f, 1}, MakeMaterial("Unlit", red));
  // Only the sign of the x scale differs from the first quad. If culling ignored the mirrored
  // winding, this quad would vanish and the background would show in its place.
  Shape("Quad", {0.6f, 0, 0}, {-0.8f, 0.8f, 1}, MakeMaterial("Unlit", red));
  const DecodedImage image = Capture("mirrored-models.png");
  for (const float x : {-0.6f, 0.6f}) {
    const glm::vec3 at = camera.WorldToScreenPoint({x, 0, 0});
    // Screen points count y upwards from the bottom while the image stores its top row first, so
    // the row is flipped. In a 600 x 1000 image the point (200, 499) is row 500, and its red byte
    // is at (500 * 600 + 200) * 4 = 1200800.
    const size_t row = static_cast<size_t>(image.height - 1 - static_cast<int>(at.y));
    const size_t pixel = (row * static_cast<size_t>(image.width) + static_cast<size_t>(at.x)) * 4;
    ASSERT_LT(pixel + 2, image.rgba.size());
    // High red alone would also accept white or a bright sky, so green must be low as well. The
    // limits leave room for rounding.
    EXPECT_GT(image.rgba[pixel], 200) << "the quad at x " << x << " is drawn";
    EXPECT_LT(image.rgba[pixel + 1], 60) << "the quad at x " << x << " is drawn";
  }
}

TEST_F(WindowScreenshot, EveryBuiltinShaderAndTheStencilShadersDraw) {
  const std::string stencilShaders = "Resources/Stencil/Shaders";
  // The assets root is the temporary folder, so the game's shaders must be copied into it under
  // the same relative path. A recursive copy creates the last directory but not its missing
  // parents, hence this call first.
  std::filesystem::create_directories(assets.path() / stencilShaders);
  std::filesystem::copy(std::filesystem::path(OSTRAK_ASSETS_DIR) / stencilShaders, assets.path() / stencilShaders,
                        std::filesystem::copy_options::recursive);
  const std::string paintShader = stencilShaders + "/Paint.shader", stencilShader = stencilShaders + "/Stencil.shader",
                    brushShader = stencilShaders + "/Brush.shader";
  MainCamera({0, 0, -12}, {0, 0, 0});
  SceneObject& sun = *SceneObject::Create("Sun");
  sun.transform().SetEulerAngles({40, -30, 0});
  sun.AddComponent<Light>()->SetShadows(LightShadows::Hard);

  // A painted canvas: a camera that only sees the brush layer draws stamps into a render texture.
  auto canvas = std::make_shared<RenderTexture>(256, 256, false);
  SceneObject& painter = *SceneObject::Create("Canvas Camera");
  painter.transform().SetPosition({0, 0, -5});
  auto* canvasCamera = painter.AddComponent<Camera>();
  canvasCamera->SetOrthographic(true);
  // Taking the size as half the view's height, the camera sees from -0.5 to 0.5. Stamps are
  // centred at most 0.3 from the middle on each axis and are 0.2 wide, so they reach 0.4 and stay
  // inside the canvas.
  canvasCamera->SetOrthographicSize(0.5f);
  canvasCamera->SetCullingMask({1u << kPaintedLayer});
  // Without a clear the stamps pile up from frame to frame, 3 in each of 20 frames. Clearing would
  // leave only the last three.
  canvasCamera->SetClearFlags(CameraClearFlags::Nothing);
  canvasCamera->SetTargetTexture(canvas);
  auto brush = MakeMaterial(brushShader.c_str());
  brush->SetMainTexture(BuiltinTextures::SoftDot());
  auto stamp = Primitives::Get(PrimitiveType::Quad);

  // A row of quads per shader family, each tinted so it shows.
  const auto quad = [&](const char* shader, glm::vec2 at, Color color) -> Material& {
    auto material = MakeMaterial(shader, color);
    // Columns are 2 apart and quads 1.6 wide, so neighbours keep a gap of 0.4 and none hides
    // another. Shape receives a copy of the pointer, which keeps the material alive for the
    // reference returned below.
    Shape("Quad", {at, 0}, glm::vec3(1.6f), material);
    return *material;
  };
  quad("Unlit", {-3, 3.5f}, {0.9f, 0.4f, 0.4f, 1});
  quad("Texture", {-1, 3.5f}, Color::White()).SetMainTexture(BuiltinTextures::Noise());
  quad("Transparent", {1, 3.5f}, {0.3f, 0.6f, 1, 0.6f});
  quad("Sprite", {3, 3.5f}, Color::White()).SetMainTexture(BuiltinTextures::Circle());
  Material& paint = quad(paintShader.c_str(), {-3, 1.5f}, Color::White());
  paint.SetMainTexture(canvas);
  paint.SetColor("_PaintColor", {0.9f, 0.2f, 0.5f, 1});
  paint.SetTexture("_MaskTex", BuiltinTextures::RoundedRect());
  Material& stencil = quad(stencilShader.c_str(), {-1, 1.5f}, Color::White());
  stencil.SetTexture("_MaskTex", BuiltinTextures::Circle());
  stencil.SetColor("_PaintColor", {0.2f, 0.7f, 0.3f, 1});
  quad(brushShader.c_str(), {1, 1.5f}, {0.2f, 0.3f, 0.9f, 1}).SetMainTexture(BuiltinTextures::SoftDot());
  quad("Particles", {3, 1.5f}, {1, 0.8f, 0.2f, 1}).SetMainTexture(BuiltinTextures::SoftDot());
  quad("ParticlesAdditive", {3, -0.4f}, {0.2f, 0.9f, 0.6f, 1}).SetMainTexture(BuiltinTextures::SoftDot());
  quad("BlobShadow", {1, -0.4f}, {0.1f, 0.1f, 0.2f, 0.8f});
  Material& burning = quad("SimpleLit", {-1, -0.4f}, {0.5f, 0.7f, 1, 1});
  // The keyword picks the dissolving variant of the shader; it is tried on a lit material here and
  // on an unlit one next.
  burning.EnableKeyword("ENABLE_DISSOLVE");
  burning.SetFloat("_Amount", 0.45f);
  Material& fading = quad("Unlit", {-3, -0.4f}, {0.9f, 0.9f, 0.3f, 1});
  fading.EnableKeyword("ENABLE_DISSOLVE");
  fading.SetFloat("_Amount", 0.3f);
  Shape("Sphere", {0, -2.8f, 0}, glm::vec3(1.6f), MakeMaterial("SimpleLit", {1, 0.6f, 0.3f, 1}));

  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-4, -2, 0}, {-2.5f, -3.5f, 0}, {-1.5f, -2, 0}});
  line->SetWidth(0.25f, 0.1f);
  line->SetColors({0.2f, 0.2f, 0.3f, 1}, {0.8f, 0.3f, 0.8f, 1});
  line->SetNumCapVertices(6);
  SceneObject& comet = *SceneObject::Create("Comet");
  auto* trail = comet.AddComponent<TrailRenderer>();
  trail->SetColors({1, 0.6f, 0.1f, 1}, {1, 0.2f, 0.1f, 0});
  SceneObject& sparks = *SceneObject::Create("Sparks");
  sparks.transform().SetPosition({3, -3, 0});
  sparks.transform().SetEulerAngles({-90, 0, 0});
  auto* effect = sparks.AddComponent<ParticleSystem>();
  effect->SetStartColor({1, 0.9f, 0.4f, 1});
  // At 60 a second and 60 frames a second this is about one particle a frame, some 20 by the time
  // of the picture.
  effect->SetEmissionRate(60);
  auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Builtin("Circle"));
  sprite->transform().SetPosition({2, -2.2f, -0.5f});
  sprite->SetColor({0.5f, 0.3f, 1, 1});
  sprite->SetFillMethod(SpriteFill::Radial360);
  // A radial fill of 0.7 covers 252 of the 360 degrees.
  sprite->SetFillAmount(0.7f);
  auto* sign = SceneObject::Create("Sign")->AddComponent<TextRenderer>();
  sign->transform().SetPosition({0, 5.2f, 0});
  sign->SetText("World text");
  sign->SetFontSize(8);
  auto outline = MakeMaterial("Text");
  outline->SetFloat("_OutlineWidth", 0.2f);
  outline->SetColor("_OutlineColor", {0.1f, 0.1f, 0.3f, 1});
  sign->SetSharedMaterial(outline);

  Transform& root = SceneObject::Create("Canvas")->AddComponent<Canvas>()->transform();
  RectTransform& banner = UiElement("Banner", root, {0.5f, 0.f}, {0, 200}, {1000, 220});
  Panel(banner, {1, 0.75f, 0.3f, 1});
  Text& title = Label(banner, "Outlined 文字 text", 90, Color::White());
  // This outline is switched on by keyword and keeps the default width, while the world text above
  // sets a width without the keyword, so both ways are drawn.
  auto uiOutline = MakeMaterial("Text");
  uiOutline->EnableKeyword("OUTLINE_ON");
  uiOutline->SetColor("_OutlineColor", {0.55f, 0.25f, 0.05f, 1});
  uiOutline->SetColor("_UnderlayColor", {0, 0, 0, 0.35f});
  title.SetMaterial(uiOutline);
  // The fallback font supplies the Chinese characters in the banner. It comes from the system, so
  // a machine without it fails here, before any frame is drawn.
  auto cjk = Font::LoadFromFile("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
  ASSERT_TRUE(cjk) << cjk.error();
  Font::Default()->SetFallbackFonts({*cjk});
  auto* picture =
      UiElement("Picture", root, {0.f, 1.f}, {180, -180}, {240, 240}).sceneObject().AddComponent<RawImage>();
  picture->SetTexture(canvas);

  for (int frame = 0; frame < 20; ++frame) {
    const float t = static_cast<float>(frame) / 20;
    // The trail needs movement to have any length: the comet curves from (-4, 5) to about (-1.15,
    // 3.2) at the last t of 0.95.
    comet.transform().SetPosition({-4 + 3 * t, 5 - 2 * t * t, 0});
    for (int i = 0; i < 3; ++i) {
      const glm::vec3 at(std::cos(t * 9 + i) * 0.3f, std::sin(t * 7 + i * 2) * 0.3f, 0);
      // The mesh is drawn for one frame only, so the stamps are submitted again before each
      // RunFrame. Scaling is applied before the translation, which leaves the offset unscaled.
      Graphics::DrawMesh(stamp, glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(0.2f)), brush, kPaintedLayer);
    }
    world.RunFrame(1.0 / 60);
  }
  // No further frame may run here: it would have no stamps submitted, and the count of three
  // commands below would fail.
  const DecodedImage image = Capture("every-shader.png", 0);
  EXPECT_GT(testing_support::DistinctColours(image), 60u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  const FrameRecord& frame = graphics->pipeline().lastFrame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  // The canvas camera is created after the main camera but must draw before it, so that the paint
  // quad shows this frame's stamps and not the previous frame's.
  EXPECT_EQ(frame.cameras[0].camera, canvasCamera);
  // One command for each stamp of the last frame: earlier stamps are not drawn again, and the
  // culling mask keeps the rest of the scene out.
  EXPECT_EQ(frame.cameras[0].commands.size(), 3u);
}

}  // namespace
}  // namespace engine
