// What a frame draws comes from the lists of enabled cameras, renderers and lights: a disabled or
// destroyed camera never draws, a destroyed renderer is never visited, components added at run
// time are found, the main camera and light follow, and a closed scene leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/RecordingDevice.h"

namespace engine {
namespace {

// Drives a real pipeline over a recording device, so the tests judge the enabled lists by what a
// frame contains. The helpers build cameras and cubes in the active scene, and the two Drawn
// functions each render a new frame before reporting, so changes made just before a call are seen.
class Registries : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Configure(Screen::kReferenceWidth, Screen::kReferenceHeight);
    world.CreateScene("Main");
  }

  static Camera& MakeCamera(const char* name, float depth, bool isMain = false) {
    SceneObject& object = *SceneObject::Create(name);
    // Ten units back on z, so that the cubes, which stand at z = 0, are in front of the camera.
    object.transform().SetPosition({0, 0, -10});
    auto* camera = object.AddComponent<Camera>();
    camera->SetDepth(depth);
    camera->SetMainCamera(isMain);
    // Stacked as overlay cameras are, so that each one's drawing shows over the one before.
    camera->SetClearFlags(CameraClearFlags::Depth);
    return *camera;
  }
  static MeshRenderer& Cube(const char* name, float x) {
    SceneObject& object = *SceneObject::Create(name);
    object.transform().SetPosition({x, 0, 0});
    object.AddComponent<MeshFilter>()->SetPrimitive("Cube");
    return *object.AddComponent<MeshRenderer>();
  }
  // The cameras of the frame drawn now, and the x of each draw of the first camera.
  std::vector<const Camera*> DrawnCameras() {
    pipeline.RenderFrame();
    std::vector<const Camera*> cameras;
    for (const CameraFrame& frame : pipeline.lastFrame().cameras) cameras.push_back(frame.camera);
    return cameras;
  }
  std::vector<float> DrawnXs() {
    pipeline.RenderFrame();
    std::vector<float> xs;
    // Without a camera there is no front() to read, so the result is then an empty list.
    if (!pipeline.lastFrame().cameras.empty())
      for (const DrawCommand& draw : pipeline.lastFrame().cameras.front().commands) xs.push_back(draw.sortPoint.x);
    // Sorting makes the result independent of the order in which the pipeline chose to draw, so
    // the tests compare only which cubes are present.
    std::sort(xs.begin(), xs.end());
    return xs;
  }

  World world;
  // The pipeline is built from this device, so it must be declared before it; members are
  // destroyed in reverse, which keeps the device alive longer than its user.
  testing::RecordingDevice device;
  RenderPipeline pipeline{device};
};

using CameraOrder = std::vector<const Camera*>;

TEST_F(Registries, OnlyEnabledCamerasDrawAndAlwaysInDepthOrder) {
  Camera& front = MakeCamera("Front", 2);
  Camera& back = MakeCamera("Back", 0);
  // Front was created first but has the greater depth, so it comes second: 0 before 2.
  EXPECT_EQ(DrawnCameras(), (CameraOrder{&back, &front}));
  back.SetEnabled(false);
  EXPECT_EQ(DrawnCameras(), (CameraOrder{&front}));
  // This switches off the object, not the component. The camera itself stays enabled, and that
  // must not be enough to draw.
  front.sceneObject().SetActive(false);
  EXPECT_TRUE(DrawnCameras().empty()) << "a camera of an inactive object never draws";
  back.SetEnabled(true);
  front.sceneObject().SetActive(true);
  EXPECT_EQ(DrawnCameras(), (CameraOrder{&back, &front})) << "depth decides, not the order of enabling";
  // The reference to back is dead from here on. No frame runs before the next check, so the camera
  // must leave the list at once.
  DestroyImmediate(&back);
  Camera& late = MakeCamera("Late", 1);
  EXPECT_EQ(DrawnCameras(), (CameraOrder{&late, &front}));
}

TEST_F(Registries, DestroyedAndDisabledRenderersAreNeverVisited) {
  MakeCamera("Camera", 0);
  MeshRenderer& left = Cube("Left", -1);
  MeshRenderer& middle = Cube("Middle", 0);
  Cube("Right", 1);
  EXPECT_EQ(DrawnXs(), (std::vector<float>{-1, 0, 1}));
  DestroyImmediate(&left);
  // Destroy works on a delay, unlike DestroyImmediate above, so a frame is run before the check.
  // The first call removes a lone component, this one a whole object.
  Destroy(&middle.sceneObject());
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(DrawnXs(), (std::vector<float>{1}));
  MeshRenderer& added = Cube("Added", 2);
  EXPECT_EQ(DrawnXs(), (std::vector<float>{1, 2})) << "a renderer added at run time is drawn";
  added.SetEnabled(false);
  EXPECT_EQ(DrawnXs(), (std::vector<float>{1}));
}

TEST_F(Registries, MainCameraAndLightAreTheFirstEnabledOnes) {
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Light::main(), nullptr);
  MakeCamera("Side", 0);
  // Side is enabled but unmarked, so there is still no main camera; an unmarked one is not used as
  // a substitute.
  EXPECT_EQ(Camera::main(), nullptr) << "only a camera marked main is the main camera";
  Camera& first = MakeCamera("First", 0, true);
  Camera& second = MakeCamera("Second", 0, true);
  // Both are marked and have equal depth, so the earlier one wins.
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  first.SetEnabled(true);
  // With Second gone, the check does not depend on whether First regained its place ahead of it
  // when it was enabled again.
  DestroyImmediate(&second.sceneObject());
  EXPECT_EQ(Camera::main(), &first);

  auto* sun = SceneObject::Create("Sun")->AddComponent<Light>();
  auto* moon = SceneObject::Create("Moon")->AddComponent<Light>();
  // Unlike cameras, lights need no mark: the first enabled one is the main light, and Moon takes
  // over once Sun's object is inactive.
  EXPECT_EQ(Light::main(), sun);
  sun->sceneObject().SetActive(false);
  EXPECT_EQ(Light::main(), moon);
}

TEST_F(Registries, AClosedSceneLeavesNoCameraRendererOrLightBehind) {
  Scene& level = world.CreateScene("Level");
  // New objects go into the active scene, so this call decides that the next three belong to Level
  // and will go when it closes.
  world.SetActiveScene(&level);
  MakeCamera("LevelCamera", 0, true);
  Cube("LevelCube", 0);
  SceneObject::Create("LevelSun")->AddComponent<Light>();
  // Back to the scene made in SetUp, the first in the list, so that Kept is created there and
  // survives the closing of Level.
  world.SetActiveScene(world.scenes().front().get());
  Camera& kept = MakeCamera("Kept", 1);
  world.CloseScene(level);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Light::main(), nullptr);
  EXPECT_EQ(DrawnCameras(), (CameraOrder{&kept}));
  // Kept looks at the place where LevelCube stood, so a renderer left behind in the list would
  // show up as a draw here.
  EXPECT_TRUE(pipeline.lastFrame().cameras.front().commands.empty());
}

}  // namespace
}  // namespace engine
