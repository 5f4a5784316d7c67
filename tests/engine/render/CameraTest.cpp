// Cameras: screen and world conversions for both projections and viewports, drawing order (render
// textures first, then by depth), screen cameras wholly cleared over by a later one left out,
// culling masks, clear flags switched at run time, and one-frame mesh draws seen only by the
// cameras of their layer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/RecordingDevice.h"

namespace engine {
namespace {

// Cameras select it through bit 1u << 16 of their culling mask, while cubes made without a layer
// are on layer 0.
constexpr int kBrushLayer = 16;

// Each test builds its cameras and objects in a fresh world, draws with RenderFrame() and reads
// what the recording device noted. The pipeline is built from the device, so the device has to be
// declared before it.
class Cameras : public ::testing::Test {
 protected:
  // The pixel numbers expected below rest on this size, 1080 by 2340, whose middle is (540, 1170).
  void SetUp() override { Screen::Configure(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  Camera& MakeCamera(const char* name, glm::vec3 position, bool orthographic) {
    SceneObject& object = *SceneObject::Create(name);
    object.transform().SetPosition(position);
    auto* camera = object.AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    return *camera;
  }
  MeshRenderer& Cube(const char* name, glm::vec3 position, int layer = 0) {
    SceneObject& object = *SceneObject::Create(name);
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    object.AddComponent<MeshFilter>()->SetPrimitive("Cube");
    return *object.AddComponent<MeshRenderer>();
  }
  static void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }

  World world;
  testing::RecordingDevice device;
  RenderPipeline pipeline{device};
};

// An orthographic size is half the height of the view, so size 5 gives 234 pixels to a unit both
// ways.
TEST_F(Cameras, OrthographicScreenPointsMapToThePlaneInFront) {
  Camera& camera = MakeCamera("Camera", {0, 0, -10}, true);
  camera.SetOrthographicSize(5);  // 10 units over 2340 pixels
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 1170, 10});
  // One unit right is 234 pixels, five units up is the top edge, and z is the depth from the
  // camera: 3 - (-10) = 13.
  ExpectNear(camera.WorldToScreenPoint({1, 5, 3}), {540 + 234, 2340, 13});
  // The z passed in is a depth as well: 10 in front of the camera at -10 gives world z = 0. 117
  // pixels below the middle is half a unit down.
  ExpectNear(camera.ScreenToWorldPoint({540 + 234 * 2, 1170 - 117, 10}), {2, -0.5f, 0});
  const Ray ray = camera.ScreenPointToRay({0, 0});
  ExpectNear(ray.direction, {0, 0, 1});
  // The ray starts on the near plane, not at the camera, so the plane z = 0 is nearer by that
  // much. The left edge is 540 pixels from the middle, about -2.31 units.
  ExpectNear(ray.GetPoint(10 - camera.nearClipPlane()), {-540.f / 234, -5, 0});
}

TEST_F(Cameras, PerspectiveRaysPassThroughTheScreenPoint) {
  Camera& camera = MakeCamera("Camera", {0, 2, -10}, false);
  camera.SetFieldOfView(60);
  // The target is at the camera's own height, so the view runs straight along +z and depth is
  // simply a difference in z.
  camera.transform().LookAt({0, 2, 0});
  const glm::vec3 world(1.5f, 3.f, 4.f);
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  // Depth along the view, 4 - (-10), and not the longer straight distance to the point.
  EXPECT_NEAR(screen.z, 14, 1e-3f);
  ExpectNear(camera.ScreenToWorldPoint(screen), world);
  const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
  // The projection onto the ray gives the point of the ray closest to the world point. The two
  // match only if the ray really passes through it.
  const float along = glm::dot(world - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), world);
  // Right of the screen is +x: the world is not mirrored.
  EXPECT_GT(camera.WorldToScreenPoint({1, 2, 0}).x, 540);
  EXPECT_GT(camera.WorldToScreenPoint({0, 3, 0}).y, 1170);
}

TEST_F(Cameras, ViewportRectangleSetsThePixelArea) {
  Camera& camera = MakeCamera("Camera", {0, 0, -10}, true);
  // The rectangle is in fractions of the screen: 0.25 * 1080 = 270 and 0.5 * 2340 = 1170 for the
  // corner, 540 by 1170 for the size.
  camera.SetRect({0.25f, 0.5f, 0.5f, 0.5f});
  const Rect pixels = camera.pixelRect();
  EXPECT_EQ(pixels, (Rect{270, 1170, 540, 1170}));
  EXPECT_NEAR(camera.aspect(), 540.f / 1170, 1e-6f);
  // A point straight ahead lands in the middle of the viewport, not of the screen: 270 + 540 / 2 =
  // 540 and 1170 + 1170 / 2 = 1755.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 1755, 10});
  pipeline.RenderFrame();
  ASSERT_EQ(device.passes.size(), 1u);
  EXPECT_EQ(device.passes[0].setup.viewport, glm::ivec4(270, 1170, 540, 1170));
}

TEST_F(Cameras, RenderTextureCamerasDrawFirstThenByDepth) {
  Camera& ui = MakeCamera("UI", {0, 0, -10}, true);
  ui.SetDepth(5);
  ui.SetClearFlags(CameraClearFlags::Depth);
  Camera& level = MakeCamera("Level", {0, 0, -10}, false);
  level.SetDepth(-1);
  Camera& canvas = MakeCamera("Canvas", {0, 0, -10}, true);
  // The highest depth of the three, so only its target texture can bring this camera to the front
  // of the order.
  canvas.SetDepth(10);
  auto texture = std::make_shared<RenderTexture>(256, 128, false);
  canvas.SetTargetTexture(texture);
  pipeline.RenderFrame();
  ASSERT_EQ(device.passes.size(), 3u);
  EXPECT_EQ(device.passes[0].setup.target, texture.get());
  // Without a rectangle of its own the camera covers its whole texture, whatever the screen's
  // size.
  EXPECT_EQ(device.passes[0].setup.viewport, glm::ivec4(0, 0, 256, 128));
  // A null target is the screen. Level at depth -1 comes before UI at 5, though it was created
  // later.
  EXPECT_EQ(device.passes[1].setup.target, nullptr);
  // Level sets no clear flags, so this is what a camera starts with.
  EXPECT_EQ(device.passes[1].setup.clear, CameraClearFlags::SolidColor);
  EXPECT_EQ(device.passes[2].setup.clear, CameraClearFlags::Depth);
  // Clear flags change at run time, as canvases stop and start clearing.
  canvas.SetClearFlags(CameraClearFlags::Nothing);
  pipeline.RenderFrame();
  // The device's list of passes starts again with each frame, so index 0 is the canvas in the new
  // frame.
  EXPECT_EQ(device.passes[0].setup.clear, CameraClearFlags::Nothing);
}

TEST_F(Cameras, WithoutTheScreenOnlyTheCamerasIntoTexturesDraw) {
  MakeCamera("Level", {0, 0, -10}, false);
  Camera& canvas = MakeCamera("Canvas", {0, 0, -10}, true);
  auto texture = std::make_shared<RenderTexture>(64, 64, false);
  canvas.SetTargetTexture(texture);
  // False leaves out the cameras that draw to the screen, and the one into a texture still runs.
  pipeline.RenderFrame(false);
  ASSERT_EQ(device.passes.size(), 1u);
  EXPECT_EQ(device.passes[0].setup.target, texture.get());
  pipeline.RenderFrame(true);
  EXPECT_EQ(device.passes.size(), 2u);
}

TEST_F(Cameras, CullingMaskChoosesTheLayersDrawn) {
  Camera& main = MakeCamera("Main", {0, 0, -10}, false);
  // All layers but the brushes, the exact opposite of the second camera's mask, so each cube
  // belongs to one camera.
  main.SetCullingMask({~(1u << kBrushLayer)});
  Camera& brushes = MakeCamera("Brushes", {0, 0, -10}, true);
  brushes.SetCullingMask({1u << kBrushLayer});
  brushes.SetDepth(1);
  // Clearing only depth also keeps the first camera in the frame: a later clear of colour over the
  // whole screen would drop it.
  brushes.SetClearFlags(CameraClearFlags::Depth);
  MeshRenderer& scenery = Cube("Scenery", {0, 0, 0});
  MeshRenderer& stroke = Cube("Stroke", {1, 0, 0}, kBrushLayer);
  pipeline.RenderFrame();
  ASSERT_EQ(device.passes.size(), 2u);
  ASSERT_EQ(device.passes[0].draws.size(), 1u);
  ASSERT_EQ(device.passes[1].draws.size(), 1u);
  // The sort point is the cube's position here, which tells which of the two was drawn.
  EXPECT_EQ(device.passes[0].draws[0].sortPoint, glm::vec3(0));
  EXPECT_EQ(device.passes[1].draws[0].sortPoint, glm::vec3(1, 0, 0));
  // Disabled renderers and inactive objects are not drawn; objects outside the view are culled.
  scenery.SetEnabled(false);
  stroke.sceneObject().SetActive(false);
  // On layer 0, which the main camera does draw, but behind it: the camera is at z = -10 and looks
  // along +z.
  Cube("Behind", {0, 0, -20});
  pipeline.RenderFrame();
  EXPECT_TRUE(device.passes[0].draws.empty());
  EXPECT_TRUE(device.passes[1].draws.empty());
}

// The old level's camera under the new one's for the frames of a level swap: whatever it drew would
// be cleared away, so it is not drawn at all, and only then.
TEST_F(Cameras, AScreenCameraWhoseViewportALaterCameraClearsWholeIsNotDrawn) {
  // One row sets up the later camera and says whether the earlier one is still expected in the
  // frame. The later camera is expected in all of them.
  struct Case {
    const char* what;
    CameraClearFlags laterClear;
    Rect laterRect;
    bool laterIntoTexture;
    bool earlierDrawn;
  };
  const Rect whole{0, 0, 1, 1}, leftHalf{0, 0, 0.5f, 1};
  const Case cases[] = {
      {"a later solid colour clear over the whole screen", CameraClearFlags::SolidColor, whole, false, false},
      {"a later sky over the whole screen", CameraClearFlags::Skybox, whole, false, false},
      {"a later camera that clears only depth", CameraClearFlags::Depth, whole, false, true},
      {"a later camera that clears nothing", CameraClearFlags::Nothing, whole, false, true},
      {"a later camera over half the screen", CameraClearFlags::SolidColor, leftHalf, false, true},
      {"a later camera drawing into a texture", CameraClearFlags::SolidColor, whole, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera& earlier = MakeCamera("Old level", {0, 0, -10}, false);
    // Neither camera sets a depth, so the order of creation makes this the later one.
    Camera& later = MakeCamera("New level", {0, 0, -10}, false);
    later.SetClearFlags(c.laterClear);
    later.SetRect(c.laterRect);
    if (c.laterIntoTexture) later.SetTargetTexture(std::make_shared<RenderTexture>(64, 64, false));
    pipeline.RenderFrame();
    const auto& drawn = pipeline.lastFrame().cameras;
    // Looks for the camera by address among those the pipeline kept for its last frame, so it has
    // to run before the cameras are destroyed.
    const auto wasDrawn = [&](const Camera& camera) {
      return std::any_of(drawn.begin(), drawn.end(), [&](const CameraFrame& f) { return f.camera == &camera; });
    };
    EXPECT_EQ(wasDrawn(earlier), c.earlierDrawn);
    EXPECT_TRUE(wasDrawn(later));
    // Both go before the next row, or they would take part in its frame and could cover its
    // cameras.
    DestroyImmediate(&earlier.sceneObject());
    DestroyImmediate(&later.sceneObject());
  }
}

TEST_F(Cameras, OneFrameDrawsReachOnlyTheirLayersCamerasOnce) {
  Camera& main = MakeCamera("Main", {0, 0, -10}, false);
  // The two masks share no layer, so a stamp on the brush layer may reach only the canvas, which
  // draws first because it has a texture.
  main.SetCullingMask({~(1u << kBrushLayer)});
  Camera& canvas = MakeCamera("Canvas", {0, 0, -10}, true);
  canvas.SetCullingMask({1u << kBrushLayer});
  canvas.SetTargetTexture(std::make_shared<RenderTexture>(64, 64, false));
  auto brush = std::make_shared<Material>("Transparent");
  world.RunFrame(1.0 / 60);
  for (int i = 0; i < 3; ++i)
    Graphics::DrawMesh(Primitives::Get(PrimitiveType::Quad), glm::translate(glm::mat4(1), glm::vec3(i, 0, 0)), brush,
                       kBrushLayer);
  // Three quads were queued, at x = 0, 1 and 2.
  pipeline.RenderFrame();
  ASSERT_EQ(device.passes.size(), 2u);
  EXPECT_EQ(device.passes[0].setup.target, canvas.targetTexture().get());
  EXPECT_EQ(device.passes[0].draws.size(), 3u);
  EXPECT_TRUE(device.passes[1].draws.empty());
  pipeline.RenderFrame();  // the same frame drawn again: the stamps were taken
  EXPECT_TRUE(device.passes[0].draws.empty());
  // Queued after the frame was drawn: drawn with the next frame, and only then.
  Graphics::DrawMesh(Primitives::Get(PrimitiveType::Quad), glm::mat4(1), brush, kBrushLayer);
  // A queued draw outlives one world frame, so the next RenderFrame() still gets it.
  world.RunFrame(1.0 / 60);
  pipeline.RenderFrame();
  EXPECT_EQ(device.passes[0].draws.size(), 1u);
  pipeline.RenderFrame();
  EXPECT_TRUE(device.passes[0].draws.empty());
  // Queued while nothing draws: gone after a frame without drawing.
  Graphics::DrawMesh(Primitives::Get(PrimitiveType::Quad), glm::mat4(1), brush, kBrushLayer);
  world.RunFrame(1.0 / 60);
  // The second world frame with no drawing in between is what discards the quad: after a single
  // one, as above, it would still be drawn.
  world.RunFrame(1.0 / 60);
  pipeline.RenderFrame();
  EXPECT_TRUE(device.passes[0].draws.empty());
}

TEST_F(Cameras, TransparentDrawsGoBackToFrontAfterOpaqueOnesInQueueOrder) {
  MakeCamera("Main", {0, 0, -10}, false);
  auto glass = std::make_shared<Material>("Transparent");
  auto late = std::make_shared<Material>("Transparent");
  // One above the queue of the other glass, so that the queue number and not the depth places this
  // cube.
  late->SetRenderQueue(3001);
  Cube("Near glass", {0, 0, 0}).SetSharedMaterial(glass);
  Cube("Far glass", {0, 0, 5}).SetSharedMaterial(glass);
  Cube("Late", {0, 0, 10}).SetSharedMaterial(late);
  // The solid cubes set no material and are drawn as opaque.
  Cube("Far solid", {0, 0, 8});
  Cube("Near solid", {0, 0, 2});
  pipeline.RenderFrame();
  std::vector<float> order;
  for (const DrawCommand& c : device.passes[0].draws) order.push_back(c.sortPoint.z);
  // Opaque cubes come first, near to far (2, 8), then the glass far to near (5, 0). The cube at 10
  // is farthest of all yet comes last because of its higher queue.
  EXPECT_EQ(order, (std::vector<float>{2, 8, 5, 0, 10}));
}

}  // namespace
}  // namespace engine
