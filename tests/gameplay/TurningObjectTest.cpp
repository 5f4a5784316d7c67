/*
 * Steps a TurningObject with a fixed time step and compares the rotations it returns with the
 * angles, pauses and turn times it was given. The fixture plays the owner: it passes its current
 * rotation into GetRotation and stores the result, so that one value carries the motion from frame
 * to frame. A test first configures a turner, then either looks at single frames or lets Run
 * condense many frames into a list of finished turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "gameplay/TurningObject.h"

namespace {

// A sixteenth is exact in binary, so four steps add up to exactly 0.25 s and pauses can be summed
// without drift.
constexpr float kTurnStep = 1.f / 16;

// Heading about the vertical axis in degrees, (-180, 180].
float Heading(const glm::quat& rotation) {
  // Facing +z gives 0 and facing +x gives 90, since atan2 takes x first and z second.
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  return std::atan2(forward.x, forward.z) * engine::Mathf::kRad2Deg;
}

class TurningObjectTest : public ::testing::Test {
 protected:
  TurningObject& Turner(std::vector<TurningInfo> steps, bool pingPong) {
    auto* turner = engine::SceneObject::Create("Guard")->AddComponent<TurningObject>();
    turner->infos = std::move(steps);
    turner->isPingPong = pingPong;
    // Comes after the steps and the mode are set, because the first turn is prepared from them.
    turner->SetupNextRotation(rotation);
    return *turner;
  }

  // Drives the turner as owners do; records the change of heading of every finished turn and the
  // seconds the owner then stood still.
  struct Turn {
    float degrees;
    float pause;
  };
  // A turn counts as finished in the frame where isWaiting goes from false to true. Its size is
  // measured from the heading at the end of the turn before.
  std::vector<Turn> Run(TurningObject& turner, int frames) {
    std::vector<Turn> turns;
    float headingAtStart = Heading(rotation);
    bool pausing = false;
    for (int i = 0; i < frames; ++i) {
      const glm::quat next = turner.GetRotation(kTurnStep, rotation);
      // Exact comparison is intended: during a pause the turner has to give back the rotation
      // unchanged.
      const bool still = next == rotation;
      rotation = next;
      if (turner.isWaiting && !pausing) {
        // DeltaAngle takes the short way round, so a turn from 180 to -90 counts as +90 and not
        // -270.
        turns.push_back({engine::Mathf::DeltaAngle(headingAtStart, Heading(rotation)), 0});
        headingAtStart = Heading(rotation);
      } else if (pausing && still) {
        // Here pausing still holds the state of the frame before, so the frame that completes a
        // turn is not counted as part of its pause.
        turns.back().pause += kTurnStep;
      }
      pausing = turner.isWaiting;
    }
    return turns;
  }

  engine::World world;
  glm::quat rotation{1, 0, 0, 0};
};

TEST_F(TurningObjectTest, PingPongUsesEachEndStepTwiceTheSecondTimeMirrored) {
  // A step is angle, pause, turn time. The order is first, second, second mirrored, first
  // mirrored: 90, 45, -45, -90. That takes 3 s or 48 frames, so 200 frames hold well over eight
  // turns.
  TurningObject& turner = Turner({{90, 0.25f, 0.5f}, {45, 0.5f, 0.25f}}, true);
  const std::vector<Turn> turns = Run(turner, 200);
  ASSERT_GE(turns.size(), 8u);
  const float expected[] = {90, 45, -45, -90, 90, 45, -45, -90};
  const float pauses[] = {0.25f, 0.5f, 0.5f, 0.25f};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(turns[i].degrees, expected[i], 1e-3f) << "turn " << i;
    // The last recorded turn may still be in its pause when the frames run out, so a pause is
    // checked only if another turn follows.
    if (static_cast<size_t>(i + 1) < turns.size()) {
      EXPECT_NEAR(turns[i].pause, pauses[i % 4], 1e-6f) << "pause " << i;
    }
  }
}

TEST_F(TurningObjectTest, WithoutPingPongTheStepsRepeatInOrder) {
  TurningObject& turner = Turner({{90, 0.25f, 0.5f}, {45, 0.25f, 0.25f}}, false);
  const std::vector<Turn> turns = Run(turner, 100);
  ASSERT_GE(turns.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(turns[i].degrees, i % 2 == 0 ? 90 : 45, 1e-3f) << "turn " << i;
}

TEST_F(TurningObjectTest, ATurnSweepsEvenlyOverItsRotateTime) {
  TurningObject& turner = Turner({{90, 1, 0.5f}}, false);
  std::vector<float> headings;
  for (int i = 0; i < 8; ++i) {
    rotation = turner.GetRotation(kTurnStep, rotation);
    headings.push_back(Heading(rotation));
  }
  // Half a second is eight frames, so each frame adds 11.25 degrees: 11.25, 22.5 and so on up to
  // 90.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(headings[i], 90.f * (i + 1) / 8, 1e-3f) << "frame " << i;
  EXPECT_TRUE(turner.isWaiting);
}

TEST_F(TurningObjectTest, WithoutStepsTheOwnersRotationIsKept) {
  TurningObject& turner = Turner({}, true);
  // This differs from the rotation the turner was set up with, so only handing back the argument
  // itself can pass.
  const glm::quat owner = glm::angleAxis(1.f, glm::vec3(0, 1, 0));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(turner.GetRotation(kTurnStep, owner), owner);
}

// Steps authored with no pause or an instant turn must not stop the sequence.
TEST_F(TurningObjectTest, StepsWithoutPauseOrTurnTimeKeepTheSequenceGoing) {
  // Run sees a turn only when isWaiting rises, so the step with zero pause must still report
  // waiting for a frame. Otherwise it would merge with the next step into one turn of 180.
  TurningObject& turner = Turner({{90, 0, 0.25f}, {90, 0.25f, 0}}, false);
  const std::vector<Turn> turns = Run(turner, 40);
  ASSERT_GE(turns.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(turns[i].degrees, 90, 1e-3f) << "turn " << i;
}

}  // namespace
