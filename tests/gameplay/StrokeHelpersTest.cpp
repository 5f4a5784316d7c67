// The stroke helpers the drawing kinds share: the finger's point on a world plane, the stroke
// recorder, and the brush canvas's set-up and stamp spacing (its pixel coverage is proven by the
// stencil tests).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "gameplay/BrushCanvas.h"
#include "gameplay/FingerPlane.h"
#include "gameplay/StrokeRecorder.h"

namespace {

// Compares each component within 1e-4, as the points come out of float arithmetic. The text names
// the case or point, since the reported line is the same for every caller.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct PlaneCase {
  const char* name;
  engine::Ray ray;
  WorldPlane plane;
  // No value means that the ray must miss the plane.
  std::optional<glm::vec3> hit;
};

// The slanted ray shows how a hit is found: from z = -10 to the plane at z = 2 is 12 steps along
// (1, 1, 1), which gives (12, 12, 2), far from the plane's own point (5, 5, 2). Neither that
// direction nor the tilted road's normal (0, 1, 1) has length one, so the result may not depend on
// the caller normalizing them.
TEST(FingerPlaneTest, RayMeetsThePlaneOnlyInFrontOfItsOrigin) {
  const std::vector<PlaneCase> cases = {
      {"straight at a board", {{0, 0, -10}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, 1}}, glm::vec3{0, 0, 2}},
      {"slanted at a board", {{0, 0, -10}, {1, 1, 1}}, {{5, 5, 2}, {0, 0, 1}}, glm::vec3{12, 12, 2}},
      {"normal pointing back", {{0, 0, -10}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, -1}}, glm::vec3{0, 0, 2}},
      {"down onto a tilted road", {{0, 10, 0}, {0, -1, 0}}, {{0, 1, 0}, {0, 1, 1}}, glm::vec3{0, 1, 0}},
      {"along the plane", {{0, 0, -10}, {1, 0, 0}}, {{0, 0, 2}, {0, 0, 1}}, std::nullopt},
      {"plane behind the eye", {{0, 0, 5}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, 1}}, std::nullopt},
  };
  for (const PlaneCase& c : cases) {
    const std::optional<glm::vec3> hit = RayOnPlane(c.ray, c.plane);
    // Has to stop the test on a mismatch: the next line reads the expected point whenever there is
    // an actual one.
    ASSERT_EQ(hit.has_value(), c.hit.has_value()) << c.name;
    if (hit) ExpectNear(*hit, *c.hit, c.name);
  }
}

TEST(FingerPlaneTest, ScreenCentreOfAPerspectiveCameraLandsOnItsAxis) {
  engine::World world;
  engine::SceneObject& eye = *engine::SceneObject::Create("Eye");
  eye.transform().SetPosition({3, 4, -10});
  auto* camera = eye.AddComponent<engine::Camera>();
  // Half the pixel size is the middle of the screen, whatever the resolution. The unrotated camera
  // at (3, 4, -10) looks along +z, so its axis meets the plane z = 0 at (3, 4, 0).
  const glm::vec2 centre = glm::vec2(camera->pixelWidth(), camera->pixelHeight()) * 0.5f;
  const std::optional<glm::vec3> hit = FingerOnPlane(*camera, centre, {{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit.has_value());
  ExpectNear(*hit, {3, 4, 0}, "centre of the screen");
}

struct StrokeCase {
  const char* name;
  StrokeRecorder::Settings settings;
  // What the finger delivers, in order; points below is what the recorder must have kept of it.
  std::vector<glm::vec3> samples;
  std::vector<glm::vec3> points;
};

// Spacing is measured from the last kept point, not the last sample: with a minimum of 0.5, 0.6 is
// kept and 0.8 then dropped, being only 0.2 further. Smoothing 0.5 covers half the remaining way
// with each sample, so a finger at 4 gives 2 and then 3. A smoothing of 5 still moves 1 of 100, so
// the stroke cannot stand still or run backwards.
TEST(StrokeRecorderTest, KeepsSpacedPointsFillsJumpsAndStopsWhenFull) {
  const std::vector<StrokeCase> cases = {
      {"every sample that moved", {}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}},
      {"jitter below the minimum spacing is dropped",
       {.minSpacing = 0.5f},
       {{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 0}, {0.8f, 0, 0}},
       {{0, 0, 0}, {0.6f, 0, 0}}},
      // A jump 0.3 long at a spacing of 0.075 gains four evenly spaced points, the last the sample.
      {"a long jump is filled in",
       {.maxSpacing = 0.075f},
       {{0, 0, 0}, {0.3f, 0, 0}},
       {{0, 0, 0}, {0.075f, 0, 0}, {0.15f, 0, 0}, {0.225f, 0, 0}, {0.3f, 0, 0}}},
      {"a jump within the maximum spacing stays one point",
       {.maxSpacing = 0.075f},
       {{0, 0, 0}, {0, 0.07f, 0}},
       {{0, 0, 0}, {0, 0.07f, 0}}},
      {"the stroke ends at its maximum count, also inside a fill-in",
       {.maxSpacing = 1, .maxPoints = 3},
       {{0, 0, 0}, {4, 0, 0}, {9, 0, 0}},
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"smoothing lets the points trail the finger",
       {.smoothing = 0.5f},
       {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}},
       {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"a smoothing of 1 or more still follows slowly",
       {.smoothing = 5},
       {{0, 0, 0}, {100, 0, 0}},
       {{0, 0, 0}, {1, 0, 0}}},
  };
  for (const StrokeCase& c : cases) {
    StrokeRecorder stroke(c.settings);
    for (const glm::vec3& sample : c.samples) stroke.Add(sample);
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(stroke.Points().size(), c.points.size()) << c.name;
    for (size_t i = 0; i < c.points.size(); ++i) ExpectNear(stroke.Points()[i], c.points[i], c.name);
  }
}

TEST(StrokeRecorderTest, AddAnswersWhatTheStrokeGainedAndClearStartsAfresh) {
  // The calls build on each other: the start counts 1, a move of 0.1 is under the minimum, the
  // jump to 2 is split at 1 and 2, and 3 is the fourth and last point that fits. Inserting a call
  // in between changes every later answer.
  StrokeRecorder stroke({.minSpacing = 0.5f, .maxSpacing = 1, .maxPoints = 4});
  EXPECT_EQ(stroke.Add({0, 0, 0}), 1u);
  EXPECT_EQ(stroke.Add({0.1f, 0, 0}), 0u);
  EXPECT_EQ(stroke.Add({2, 0, 0}), 2u);
  EXPECT_EQ(stroke.Add({3, 0, 0}), 1u);
  EXPECT_TRUE(stroke.Full());
  EXPECT_EQ(stroke.Add({4, 0, 0}), 0u);
  stroke.Clear();
  EXPECT_TRUE(stroke.Empty());
  // One point, not several, shows that Clear also forgot the old end at (3, 0, 0); otherwise the
  // jump from there would be filled in at a spacing of 1.
  EXPECT_EQ(stroke.Add({9, 9, 9}), 1u);
  ExpectNear(stroke.Points().front(), {9, 9, 9}, "the first point of a new stroke is taken as it is");
}

// The line is 3 + 1 = 4 long and resampling spreads the points evenly over that length. Five
// points leave four gaps of 1, three points leave two gaps of 2, so the middle one lies at (2, 0,
// 0) and not on the corner at (3, 0, 0).
TEST(StrokeRecorderTest, LengthAndResamplingFollowTheBentLine) {
  StrokeRecorder stroke;
  for (const glm::vec3& p : {glm::vec3{0, 0, 0}, glm::vec3{3, 0, 0}, glm::vec3{3, 1, 0}}) stroke.Add(p);
  EXPECT_FLOAT_EQ(stroke.Length(), 4);

  const std::vector<glm::vec3> five = stroke.Resampled(5);  // one unit apart along the line
  const std::vector<glm::vec3> expected = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}};
  ASSERT_EQ(five.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ExpectNear(five[i], expected[i], "resampled point " + std::to_string(i));

  const std::vector<glm::vec3> three = stroke.Resampled(3);
  ASSERT_EQ(three.size(), 3u);
  ExpectNear(three[1], {2, 0, 0}, "the middle of the line");
  ExpectNear(three[2], {3, 1, 0}, "the end is kept");
}

// A stroke without points has nothing to repeat and stays empty whatever the count. A single point
// has no length to divide, so it is repeated as often as asked, down to no points for a count of
// 0.
TEST(StrokeRecorderTest, ResamplingDegenerateStrokes) {
  StrokeRecorder empty;
  EXPECT_TRUE(empty.Resampled(4).empty());
  EXPECT_FLOAT_EQ(empty.Length(), 0);

  StrokeRecorder dot;
  dot.Add({1, 2, 3});
  const std::vector<glm::vec3> copies = dot.Resampled(3);
  ASSERT_EQ(copies.size(), 3u);
  for (const glm::vec3& p : copies) ExpectNear(p, {1, 2, 3}, "a one-point stroke");
  EXPECT_TRUE(dot.Resampled(0).empty());
  EXPECT_EQ(dot.Resampled(1).size(), 1u);
}

class BrushCanvasTest : public ::testing::Test {
 protected:
  // A 64 x 64 canvas seen by an orthographic camera, and a fully painting 16 x 16 brush: the canvas
  // is four brush heights tall.
  void SetUp() override {
    world.CreateScene("Brush canvas test");
    engine::SceneObject& eye = *engine::SceneObject::Create("Canvas Camera");
    camera = eye.AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(64, 64, false));

    brush = engine::SceneObject::Create("Brush");
    // The brush serves as a template only: Prepare has to accept it while it is inactive.
    brush->SetActive(false);
    brush->AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
    auto picture = std::make_shared<engine::Texture2D>(16, 16);
    // With every pixel opaque a whole stamp covers 16 x 16 = 256 pixels, so the expected counts
    // can be worked out by hand.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) picture->SetPixel32(x, y, {255, 255, 255, 255});
    auto material = std::make_shared<engine::Material>("Brush");
    material->SetMainTexture(picture);
    brush->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }

  engine::World world;
  engine::Camera* camera = nullptr;
  engine::SceneObject* brush = nullptr;
};

TEST_F(BrushCanvasTest, StrokeStampsAtMostTheSpacingApartFromAfterItsStart) {
  BrushCanvas canvas;
  ASSERT_TRUE(canvas.Prepare(brush, camera).ok());
  // 64 pixels over a 16 pixel brush make 4. The stroke coordinates below are in brush heights, so
  // a wrong size ends the test here. The camera's orthographic size is half the height, hence 2.
  ASSERT_FLOAT_EQ(canvas.canvasSize, 4);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2);
  EXPECT_EQ(canvas.canvasBitTotal, 64 * 64);

  // Stamps at -0.5, 0, 0.5 and 1 brush heights (pixel corners 24, 32, 40, 48), none at the start:
  // columns 16 to 55 of rows 24 to 39.
  canvas.Stroke({-1, 0}, {1, 0}, 0.5f);
  // The four stamps overlap by half. A pixel counts once however often it is painted, so the
  // result is 640 and not 4 x 256 = 1024.
  EXPECT_EQ(canvas.canvasBitCount, 40 * 16);

  // Shorter than the spacing: one stamp at the end, corner 19, columns 11 to 26, rows 56 to 63
  // (the rest hangs off the top).
  canvas.ResetCoverage({});
  // The stroke is about 0.22 long. Its end x of -0.8 lies 12.8 pixels left of the centre at 32,
  // which is 19.2 and becomes corner 19. Its end y of 2 is the canvas's top edge, so only the
  // lower 8 rows of the stamp count.
  canvas.Stroke({-1, 1.9f}, {-0.8f, 2}, 0.5f);
  EXPECT_EQ(canvas.canvasBitCount, 16 * 8);
}

TEST_F(BrushCanvasTest, PreparingWithoutBrushOrTargetSaysWhyAndStampsNothing) {
  engine::SceneObject& bare = *engine::SceneObject::Create("No picture");
  // The quad is there but no renderer, so what this brush lacks is the picture and not the mesh.
  bare.AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
  engine::Camera* screenCamera = engine::SceneObject::Create("Screen Camera")->AddComponent<engine::Camera>();
  struct Case {
    const char* name;
    const engine::SceneObject* brushObject;
    engine::Camera* eye;
    // Only a part of the message, looked up with find, so the wording around it may change.
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no brush object", nullptr, camera, "no brush object"},
      {"brush without picture", &bare, camera, "readable brush picture"},
      {"camera drawing to the screen", brush, screenCamera, "render texture"},
  };
  for (const Case& c : cases) {
    BrushCanvas canvas;
    const engine::Status prepared = canvas.Prepare(c.brushObject, c.eye);
    EXPECT_FALSE(prepared.ok()) << c.name;
    EXPECT_NE(prepared.error().find(c.error), std::string::npos) << c.name << ": " << prepared.error();
    EXPECT_FALSE(canvas.Ready()) << c.name;
    // After a failed Prepare both ways of painting must do nothing, so callers need not ask Ready
    // before each stroke.
    canvas.Stroke({0, 0}, {1, 1}, 0.1f);
    canvas.StampCoverage(8, 8);
    EXPECT_EQ(canvas.canvasBitCount, 0) << c.name;
  }
}

}  // namespace
