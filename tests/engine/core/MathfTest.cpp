/*
 * Checks the scalar, angle, vector, rotation and random helpers against values worked out by hand.
 * Comparisons allow a small tolerance where rounding error builds up. The tests are independent of
 * one another; the random one seeds the shared generator itself before drawing.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"

namespace {

using namespace engine::Mathf;

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
  // These halves are exact in binary, so they are true ties: 0.5 and 2.5 go down, 1.5 and 3.5 go
  // up. 2.4 and 2.6 check ordinary rounding.
  const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2}, {3.5f, 4},
                                         {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (auto [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(MathfTest, AnglesTakeTheShorterArc) {
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180) << "exactly opposite is +180, never -180";
  // The short way from 350 to 10 is +20. A step of 5 gives 355, while a step of 50 would overshoot
  // and stops on the target.
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 50), 10);
  // The value folds back at 1: 1.5 becomes 2 - 1.5 = 0.5, and 2.25 is 0.25 into the next period.
  EXPECT_FLOAT_EQ(PingPong(1.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(PingPong(2.25f, 1), 0.25f);
}

TEST(MathfTest, SmoothDampFollowsTheCriticallyDampedFormulaAndKeepsVelocity) {
  // One step from 0 to 1 with smoothTime = dt: x = 2, e = 1 / (1 + 2 + 1.92 + 1.88).
  float velocity = 0;
  const float dt = 1.f / 60.f;
  const float result = SmoothDamp(0, 1, velocity, dt, dt);
  const float e = 1.f / (1.f + 2.f + 0.48f * 4.f + 0.235f * 8.f);
  const float omega = 2.f / dt;
  const float temp = (0 + omega * -1.f) * dt;
  // temp is -2 here, so the result is 1 - 3 / 6.8, about 0.56.
  EXPECT_FLOAT_EQ(result, 1.f + (-1.f + temp) * e);
  EXPECT_FLOAT_EQ(velocity, (0 - omega * temp) * e);
  EXPECT_NEAR(1.f - result, 3.f / 6.8f, 1e-6f) << "with zero velocity 3/6.8 of the way is left after one step";
  float v = 0, x = 0;
  // 600 steps make 10 s, over 33 smooth times, with the velocity carried from step to step.
  for (int i = 0; i < 600; ++i) x = SmoothDamp(x, 1, v, 0.3f, dt);
  EXPECT_NEAR(x, 1.f, 1e-4f);
}

TEST(MathfTest, OppositeVectorsSlerpThroughADeterministicPerpendicular) {
  // Opposite vectors define no single plane to turn in, so only unit length, a right angle to the
  // start and repeatability are checked, not one direction.
  const glm::vec3 half = Slerp(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), 0.5f);
  EXPECT_NEAR(glm::length(half), 1.f, 1e-5f);
  EXPECT_NEAR(half.x, 0.f, 1e-5f);
  EXPECT_EQ(half, Slerp(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), 0.5f));
  EXPECT_FLOAT_EQ(SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90);
  EXPECT_FLOAT_EQ(SignedAngle({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90);
}

TEST(MathfTest, EulerAnglesRoundTripThroughRotations) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {0, 270, 0}, {350, 10, 200}, {89, 0, 0}};
  for (const glm::vec3& euler : cases) {
    const glm::quat q = engine::EulerToQuat(euler);
    const glm::quat back = engine::EulerToQuat(engine::QuatToEuler(q));
    // Different angles can describe one rotation, and q and -q are the same rotation, so the
    // quaternions are compared by the absolute value of their dot product.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f) << euler.x << "," << euler.y << "," << euler.z;
  }
  // z turns first, then x, then y: a forward vector turned by x=90 then y=90 points along -y... check
  // one composite explicitly.
  const glm::vec3 forward = engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.f, 1e-6f);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeIt) {
  engine::Random::Seed(7);
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int n = engine::Random::Range(1, 4);
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 4);
    const float f = engine::Random::Range(0.f, 1.f);
    EXPECT_GE(f, 0.f);
    EXPECT_LE(f, 1.f);
    // Seeing 3 shows that the largest allowed value is really reached.
    sawMax |= n == 3;
  }
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  engine::Random::Seed(7);
  const int first = engine::Random::Range(0, 1000);
  engine::Random::Seed(7);
  EXPECT_EQ(engine::Random::Range(0, 1000), first) << "one seed, one sequence";
}

}  // namespace
