/*
 * Pins the numeric behaviour of the static geometry helpers in Utils: angle reduction, circle
 * sampling, segment intersection, line coefficients, midpoints and dropping the third coordinate.
 * The tests call the helpers directly, with no fixture and no shared state, so they can run in any
 * order. Expected values are small enough to work out by hand. Where rounding builds up, the
 * comparison uses an absolute tolerance instead of equality.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "sdk/Utils.h"

namespace services_test {
namespace {

using Ostrak::Utils;

// The tolerance is absolute and applies to x, y and z separately, so a point can be off by
// slightly more than the tolerance in distance and still pass.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(UtilsGeometryTest, ClampAngleReducesIntoOneTurn) {
  struct Case {
    float angle, expected;
  };
  // Results lie in the half-open range from 0 to 360: 725 loses two turns and gives 5, and 360
  // itself gives 0. The case -1e-7f is the trap: adding 360 to it in float rounds to exactly 360,
  // which has to come back as 0.
  for (const Case& c :
       {Case{-30, 330}, Case{360, 0}, Case{0, 0}, Case{725, 5}, Case{-720, 0}, Case{-1e-7f, 0}, Case{359.5f, 359.5f}})
    EXPECT_FLOAT_EQ(Utils::ClampAngle(c.angle), c.expected) << c.angle;
}

TEST(UtilsGeometryTest, CirclePointsGoRoundOnceInFourDegreeSteps) {
  const glm::vec3 center(1, 2, 3);
  const auto points = Utils::GetCirclePoints(center, glm::vec3(0, 0, 1), 2.0f);
  // A turn of 360 degrees in steps of 4 makes 90 steps, and the closing point that repeats the
  // first makes 91.
  ASSERT_EQ(points.size(), 91u);
  ExpectNear(points.front(), points.back(), 1e-4f);
  for (const glm::vec3& point : points) {
    EXPECT_NEAR(glm::distance(point, center), 2.0f, 1e-4f);
    EXPECT_NEAR(point.z, center.z, 1e-4f) << "the circle lies across the axis";
  }
  const float step = glm::distance(points[0], points[1]);
  // The chord of an angle is 2 * radius * sin(half the angle), here 2 * 2 * sin(2°), about 0.14.
  // Going round twice in the same number of points would double the step.
  EXPECT_NEAR(step, 2 * 2.0f * std::sin(glm::radians(2.0f)), 1e-4f);
}

TEST(UtilsGeometryTest, AZeroAxisGivesAHorizontalCircle) {
  // A zero vector has no direction to normalise, so the helper needs a fallback axis, and the
  // loops below show that it is world up.
  const auto points = Utils::GetCirclePoints(glm::vec3(0, 5, 0), glm::vec3(0), 1.0f);
  ASSERT_EQ(points.size(), 91u);
  for (const glm::vec3& point : points) EXPECT_NEAR(point.y, 5.0f, 1e-5f);
  // The same start as an explicit world-up axis, every time.
  const auto up = Utils::GetCirclePoints(glm::vec3(0, 5, 0), glm::vec3(0, 1, 0), 1.0f);
  for (size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], up[i]);
  ExpectNear(points.front(), glm::vec3(-1, 5, 0));
}

TEST(UtilsGeometryTest, IntersectFindsCrossingsOfSegmentsOnly) {
  struct Case {
    const char* name;
    glm::vec3 a, b, c, d, expected;
  };
  // A zero vector is the answer for "no crossing", so the cases that do cross meet away from the
  // origin. In the fourth case the lines would meet at x = 3, but the first segment ends at x = 1.
  const Case cases[] = {
      {"crossing", {0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, {1, 0, 1}},
      {"y is ignored and comes back as 0", {0, 7, 0}, {2, 7, 2}, {0, -3, 2}, {2, 1, 0}, {1, 0, 1}},
      {"parallel", {0, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, 0, 2}, {0, 0, 0}},
      {"only the extended lines cross", {0, 0, 0}, {1, 0, 0}, {3, 0, -1}, {3, 0, 1}, {0, 0, 0}},
      {"touching at an end point", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 3}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(Utils::GetIntersect(c.a, c.b, c.c, c.d), c.expected);
  }
}

TEST(UtilsGeometryTest, LineFunctionHoldsForBothPoints) {
  const glm::vec3 f(1, 2, 0), g(4, -1, 0);
  // The result holds the coefficients of x * X + y * Y + z = 0. For these points that is 3X + 3Y -
  // 9 = 0: f gives 3 + 6 - 9 and g gives 12 - 3 - 9.
  const glm::vec3 line = Utils::GetLineFunction(f, g);
  EXPECT_FLOAT_EQ(line.x, 3);
  EXPECT_FLOAT_EQ(line.y, 3);
  EXPECT_FLOAT_EQ(line.x * f.x + line.y * f.y + line.z, 0);
  EXPECT_FLOAT_EQ(line.x * g.x + line.y * g.y + line.z, 0);
}

TEST(UtilsGeometryTest, MiddlePointWithLengthHalvesUntilCloseEnough) {
  const glm::vec3 p(0, 0, 0), q(8, 0, 0);
  ExpectNear(Utils::getMiddlePoint(p, q), glm::vec3(4, 0, 0));
  ExpectNear(Utils::getMiddlePointWithLengh(p, q, 5.0f), glm::vec3(4, 0, 0));
  // The midpoint moves towards p, 4 then 2 then 1, and stops at the first distance within 1.5. The
  // next call shows the limit is inclusive, because a distance of exactly 1 is not halved again.
  ExpectNear(Utils::getMiddlePointWithLengh(p, q, 1.5f), glm::vec3(1, 0, 0));
  ExpectNear(Utils::getMiddlePointWithLengh(p, q, 1.0f), glm::vec3(1, 0, 0));
}

// These used to halve for ever.
TEST(UtilsGeometryTest, MiddlePointWithLengthEndsForLengthsThatCannotBeReached) {
  const glm::vec3 p(1, 1, 1), q(9, 1, 1);
  ExpectNear(Utils::getMiddlePointWithLengh(p, q, 0.0f), p);
  ExpectNear(Utils::getMiddlePointWithLengh(p, q, -2.0f), p);
  // Near 1 a float cannot represent a step of 1e-30, so the result only has to end up practically
  // on p.
  const glm::vec3 tiny = Utils::getMiddlePointWithLengh(p, q, 1e-30f);
  EXPECT_LE(glm::distance(p, tiny), 1e-6f);
}

TEST(UtilsGeometryTest, Vector2ArrayKeepsXAndY) {
  const auto flat = Utils::ConvertToVector2Array({{1, 2, 3}, {-4, 5, 6}});
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[0], glm::vec2(1, 2));
  EXPECT_EQ(flat[1], glm::vec2(-4, 5));
}

}  // namespace
}  // namespace services_test
