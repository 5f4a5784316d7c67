// The arithmetic of the small pieces: progress bars, the two-state button and the camera crop and
// scale.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CameraCrop.h"
#include "ui/CameraScale.h"
#include "ui/CustomizeButton.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressBarCircular.h"
#include "ui/ProgressBarHorizontal.h"
#include "ui/LoadingSpinner.h"
#include "engine/ui/Button.h"

namespace {

class SmallViewsTest : public ::testing::Test {
 protected:
  // The resolution is set through static calls and would otherwise carry over into the next test.
  void TearDown() override { engine::Screen::ResetResolution(); }

  void RunFrames(int count) {
    // A fixed step ties expected values to frame counts: 24 frames are 0.4 s whatever the speed of
    // the machine.
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
  }

  static engine::SceneObject& Object(const char* name) { return *engine::SceneObject::Create(name); }

  // The angle about z in [0, 360), as the rotation reads back.
  static float ZAngle(const engine::SceneObject& object) {
    const float z = object.transform().localEulerAngles().z;
    // Brings a negative reading into the range the tests compare against: -90 becomes 270.
    return z < 0 ? z + 360 : z;
  }

  engine::World world;
};

TEST_F(SmallViewsTest, TheBarFillsAtOnePerSecondAndEmptiesAtOnce) {
  engine::SceneObject& object = Object("Bar");
  auto* fill = object.AddComponent<engine::Image>();
  auto* bar = object.AddComponent<ProgressBar>();
  bar->maskFill = fill;
  // Forced, so that the timed filling below starts from a known zero.
  bar->SetPercentage(0, true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);

  bar->SetPercentage(0.8f, false);
  // At one unit per second, 24 frames give 24 / 60 = 0.4 and 48 give 0.8. The 30 frames after that
  // would reach 1.3 if the bar did not stop at the asked value.
  RunFrames(24);
  EXPECT_NEAR(fill->fillAmount(), 0.4f, 1e-4f);
  RunFrames(24);
  EXPECT_NEAR(fill->fillAmount(), 0.8f, 1e-4f);
  RunFrames(30);
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.8f) << "never past the asked value";

  // A lower value takes effect within the call: the fill is checked before another frame runs.
  bar->SetPercentage(0.2f, false);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
  bar->SetPercentage(0.9f, true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.9f) << "forced: no filling up";
  // A request of 3 is cut to 1. From 0.9 the remaining 0.1 takes about 6 frames, so 30 are plenty.
  bar->SetPercentage(3, false);
  RunFrames(30);
  EXPECT_FLOAT_EQ(bar->nextProgress, 1);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

// Builds a ring from two rotating masks and a half-ring object that is switched on for the second
// half. The tests read progress back from the masks' angles, the half's active flag and the
// sprite's colour.
class CircularBarTest : public SmallViewsTest {
 protected:
  void SetUp() override {
    engine::SceneObject& ring = Object("Ring");
    half = &Object("Half");
    upper = &Object("Upper");
    lower = &Object("Lower");
    // The lower mask rests at 180 degrees, and its turn is added to that. The expected angles
    // follow 180 + 360 * progress, read back within one turn.
    lower->transform().SetLocalEulerAngles({0, 0, 180});
    for (engine::SceneObject* part : {half, upper, lower}) part->transform().SetParent(&ring.transform(), false);
    sprite = upper->AddComponent<engine::SpriteRenderer>();
    bar = ring.AddComponent<ProgressBarCircular>();
    bar->halfFullBar = half;
    bar->MaskUpper = upper;
    bar->MaskLower = lower;
    bar->progressSR = {sprite};
    bar->progressColor = engine::Color(0.2f, 0.6f, 1, 1);
    bar->fullColor = engine::Color(0.3f, 0.9f, 0.3f, 1);
    bar->Awake();  // records the masks' rotations, as on creation once the fields are set
  }

  engine::SceneObject* half = nullptr;
  engine::SceneObject* upper = nullptr;
  engine::SceneObject* lower = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  ProgressBarCircular* bar = nullptr;
};

TEST_F(CircularBarTest, ThreeQuartersTurnsTheLowerMaskPastAFullTurnAndTheUpperAQuarter) {
  // Lower mask: 180 + 0.75 * 360 = 450, which reads as 90. The upper one turns only for the part
  // above one half: (0.75 - 0.5) * 360 = 90.
  bar->SetProgress(0.75f);
  EXPECT_NEAR(ZAngle(*lower), 90, 1e-3f) << "450 degrees";
  EXPECT_NEAR(ZAngle(*upper), 90, 1e-3f);
  EXPECT_TRUE(half->activeSelf());
}

TEST_F(CircularBarTest, BelowHalfOnlyTheLowerMaskTurns) {
  // Lower mask: 180 + 0.25 * 360 = 270. The upper one stays at 0 until progress passes one half.
  bar->SetProgress(0.25f);
  EXPECT_NEAR(ZAngle(*lower), 270, 1e-3f);
  EXPECT_NEAR(ZAngle(*upper), 0, 1e-3f);
  EXPECT_FALSE(half->activeSelf());
}

TEST_F(CircularBarTest, AFullRingTakesTheFullColourAndZeroRestoresEverything) {
  // Progress above 1 counts as 1: the lower mask reaches 180 + 360 = 540, read as 180, and the
  // upper (1 - 0.5) * 360 = 180. Without the limit both would come out at 0.
  bar->SetProgress(1.5f);
  EXPECT_EQ(sprite->color(), bar->fullColor);
  EXPECT_NEAR(ZAngle(*lower), 180, 1e-3f);
  EXPECT_NEAR(ZAngle(*upper), 180, 1e-3f);
  EXPECT_TRUE(half->activeSelf());

  bar->SetProgress(0);
  EXPECT_EQ(sprite->color(), bar->progressColor);
  // The lower mask reads 180 for an empty ring and for a full one, so the upper mask, the half and
  // the colour are what tell the two apart.
  EXPECT_NEAR(ZAngle(*lower), 180, 1e-3f) << "back to its recorded rotation";
  EXPECT_NEAR(ZAngle(*upper), 0, 1e-3f);
  EXPECT_FALSE(half->activeSelf());
}

TEST_F(SmallViewsTest, TheHorizontalBarOnlyMovesForward) {
  engine::SceneObject& mask = Object("Mask");
  mask.transform().SetPosition({-3, 2, 1});
  auto* bar = Object("Bar").AddComponent<ProgressBarHorizontal>();
  bar->maskMover = &mask.transform();
  bar->maxDistance = 4;
  bar->SetProgress(0.7f);
  // The x is 4 * 0.7 = 2.8 and replaces the starting -3 instead of being added to it, while y and
  // z are kept. Exact comparison works because multiplying a float by four does not round.
  EXPECT_EQ(mask.transform().position(), glm::vec3(2.8f, 2, 1));
  bar->SetProgress(0.5f);
  EXPECT_EQ(mask.transform().position(), glm::vec3(2.8f, 2, 1));
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.7f);
}

TEST_F(SmallViewsTest, TheTwoStateButtonShowsItsStateAndSizesItsIcon) {
  engine::SceneObject& object = Object("EN");
  auto* face = object.AddComponent<engine::Image>();
  engine::SceneObject& iconObject = Object("Icon");
  iconObject.transform().SetParent(&object.transform(), false);
  auto* icon = iconObject.AddComponent<engine::Image>();
  auto texture = std::make_shared<engine::Texture2D>(64, 32);
  auto wide = engine::Sprite::Create(texture, {0, 0, 64, 32});
  // Same height but a quarter of the width, so the icon's size alone shows which sprite was
  // applied.
  auto narrow = engine::Sprite::Create(texture, {0, 0, 16, 32});
  auto* button = object.AddComponent<CustomizeButton>();
  button->CustomButton = face;
  button->ButtonIcon = icon;
  // In both lists index 0 is the enabled state and index 1 the disabled one.
  button->statusIcon = {wide, narrow};
  button->statusColor = {engine::Color::White(), engine::Color(0.5f, 0.5f, 0.5f, 1)};
  CustomizeButton* pressed = nullptr;
  button->pressedAction = [&](CustomizeButton* which) { pressed = which; };

  button->SetEnable(false);
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(face->color(), button->statusColor[1]);
  EXPECT_EQ(icon->sprite(), narrow);
  RunFrames(1);
  EXPECT_EQ(engine::RectTransform::Of(iconObject).sizeDelta(), glm::vec2(16, 32)) << "sized after the frame";

  button->SetEnable(true);
  EXPECT_EQ(face->color(), button->statusColor[0]);
  EXPECT_EQ(icon->sprite(), wide);
  RunFrames(1);
  EXPECT_EQ(engine::RectTransform::Of(iconObject).sizeDelta(), glm::vec2(64, 32));

  button->OnButtonPressed();
  EXPECT_EQ(pressed, button);
}

TEST_F(SmallViewsTest, TheCropLetterboxesToTheTargetRatio) {
  engine::SceneObject& object = Object("Camera");
  auto* camera = object.AddComponent<engine::Camera>();
  auto* crop = object.AddComponent<CameraCrop>();
  struct Case {
    float screen, target;
    engine::Rect viewport;
  };
  for (const Case& c : {Case{0.75f, 0.5625f, {0.125f, 0, 0.75f, 1}}, Case{0.5f, 0.625f, {0, 0.1f, 1, 0.8f}},
                        Case{0.5625f, 0.5625f, {0, 0, 1, 1}}, Case{0.46153846f, 0.46153847f, {0, 0, 1, 1}}}) {
    // A screen wider than the target gets bars at the sides: 0.5625 / 0.75 = 0.75 of the width,
    // starting at (1 - 0.75) / 2 = 0.125. A narrower one gets them above and below: 0.5 / 0.625 =
    // 0.8 of the height, starting at 0.1. Equal ratios, and ratios apart only by rounding, keep
    // the full viewport.
    crop->UpdateCrop(c.screen, c.target);
    const engine::Rect got = camera->rect();
    SCOPED_TRACE(std::to_string(c.screen) + " for " + std::to_string(c.target));
    EXPECT_NEAR(got.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(got.y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(got.width, c.viewport.width, 1e-5f);
    EXPECT_NEAR(got.height, c.viewport.height, 1e-5f);
  }
  // Crops first, so that the reset has something to undo.
  crop->UpdateCrop(0.75f, 0.5625f);
  crop->ResetCrop();
  EXPECT_EQ(camera->rect(), (engine::Rect{0, 0, 1, 1}));
}

TEST_F(SmallViewsTest, TheScaleWidensOnlyScreensNarrowerThanNineBySixteen) {
  struct Case {
    int width, height;
    float size;
  };
  // 0.5625 / (1080 / 2340) = 1.21875 for the reference phone.
  for (const Case& c : {Case{1080, 2340, 7.3125f}, Case{1080, 1920, 6}, Case{1536, 2048, 6}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    // A new camera for each pass starts from size 6 again, so one pass's scaling does not build on
    // another's. The phone case gives 6 * 1.21875 = 7.3125.
    engine::SceneObject& object = Object("Camera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6);
    object.AddComponent<CameraScale>();
    RunFrames(1);
    EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f);
  }
}

TEST_F(SmallViewsTest, TheSpinnerTurnsWhileItsButtonWaitsAndHidesOnceItCanBePressed) {
  auto* button = Object("Skip").AddComponent<engine::Button>();
  button->SetInteractable(false);
  engine::SceneObject& loading = Object("Loading");
  auto* image = loading.AddComponent<engine::Image>();
  auto* spinner = loading.AddComponent<LoadingSpinner>();
  spinner->watchedButton = button;
  spinner->spinnerImage = image;
  RunFrames(20);
  EXPECT_TRUE(image->enabled());
  // 270 degrees a second for 20 frames is 90 degrees, turned clockwise, so the angle reads 270.
  // One frame is worth 4.5 degrees, so the tolerance of 0.5 would reveal a single frame too many
  // or too few.
  EXPECT_NEAR(ZAngle(loading), 360 - 270 * 20 / 60.f, 0.5f) << "a quarter turn less than a full one a second";
  button->SetInteractable(true);
  RunFrames(1);
  EXPECT_FALSE(image->enabled());
  // Taken after the frame that hid the image: the spinner has to stop turning, not merely become
  // invisible.
  const float stopped = ZAngle(loading);
  RunFrames(10);
  EXPECT_EQ(ZAngle(loading), stopped);
  button->SetInteractable(false);
  RunFrames(1);
  EXPECT_TRUE(image->enabled()) << "a spent video makes the button wait again";
}

}  // namespace
