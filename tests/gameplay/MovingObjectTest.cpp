#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "gameplay/MovingObject.h"

namespace {

using engine::SceneObject;

// A sixteenth of a second keeps the progress counters exact on unit-length segments.
constexpr float kDt = 1.f / 16;

class MovingObjectTest : public ::testing::Test {
 protected:
  // The node at the first point, one child per further point; the flags are set before the
  // component is created, as a scene would have them.
  MovingObject& Route(const std::vector<glm::vec3>& points, bool loop, bool waitAtTheEnd = false, float baseSpeed = 1) {
    SceneObject& node = *SceneObject::Create("Route");
    node.SetActive(false);
    node.transform().SetPosition(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      SceneObject& child = *SceneObject::Create("Point");
      child.transform().SetParent(&node.transform(), false);
      child.transform().SetPosition(points[i]);
    }
    auto* route = node.AddComponent<MovingObject>();
    route->isLoop = loop;
    route->isWaitAtTheEnd = waitAtTheEnd;
    route->baseSpeed = baseSpeed;
    route->waitTime = 0.5f;
    node.SetActive(true);
    return *route;
  }

  // Drives a traveller the way owners do, recording every position.
  std::vector<glm::vec3> Travel(MovingObject& route, int frames, glm::vec3 position) {
    std::vector<glm::vec3> positions;
    for (int i = 0; i < frames; ++i) {
      position = route.GetPosition(kDt, position);
      positions.push_back(position);
    }
    return positions;
  }

  // The points the segments led to, in the order they were taken.
  std::vector<int> SegmentTargets(MovingObject& route, int frames) {
    std::vector<int> targets{route.currentIndex};
    glm::vec3 position = route.Path.front();
    for (int i = 0; i < frames; ++i) {
      position = route.GetPosition(kDt, position);
      if (route.currentIndex != targets.back()) targets.push_back(route.currentIndex);
    }
    return targets;
  }

  engine::World world;
};

TEST_F(MovingObjectTest, TheRouteIsTheNodeAndItsChildrenInWorldSpaceFixedAtCreation) {
  MovingObject& route = Route({{1, 0, 0}, {2, 0, 0}, {2, 0, 3}}, true);
  EXPECT_EQ(route.pointsCount, 3);
  EXPECT_EQ(route.Path, (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}, {2, 0, 3}}));
  EXPECT_EQ(route.startPos, glm::vec3(1, 0, 0));
  EXPECT_EQ(route.nextPos, glm::vec3(2, 0, 0));

  route.transform().SetPosition({50, 0, 0});
  EXPECT_EQ(route.Path.front(), glm::vec3(1, 0, 0));
}

TEST_F(MovingObjectTest, ALoopOfThreePointsTravelsTwoUnitsASecondAndComesBackToTheNode) {
  MovingObject& route = Route({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true);
  const std::vector<glm::vec3> positions = Travel(route, 16, route.Path.front());
  // Two unit segments at two units per second: each takes exactly eight frames.
  EXPECT_EQ(positions[3], glm::vec3(0.5f, 0, 0));
  EXPECT_EQ(positions[7], glm::vec3(1, 0, 0))
      << "the frame that finishes a segment starts the next one at its beginning";
  EXPECT_EQ(positions[11], glm::vec3(1, 0, 0.5f));
  EXPECT_EQ(route.currentIndex, 0) << "after the last child the route leads back to the node";
  EXPECT_EQ(route.nextPos, glm::vec3(0, 0, 0));

  // The closing segment is sqrt(2) long and still travelled at two units per second.
  const glm::vec3 before = positions.back();
  const glm::vec3 after = route.GetPosition(kDt, before);
  EXPECT_NEAR(glm::distance(before, after), 2 * kDt, 1e-5f);
  EXPECT_EQ(SegmentTargets(route, 40), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(MovingObjectTest, ABackAndForthRouteGoesOutAndBackTurningAtBothEnds) {
  MovingObject& route = Route({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
  EXPECT_EQ(SegmentTargets(route, 48), (std::vector<int>{1, 2, 1, 0, 1, 2, 1}));
}

// Sixteen frames out, sixteen back. The frame that finishes a run turns round without moving, and
// the fraction it overshot is dropped, so the traveller turns an eighth of a unit before each end.
TEST_F(MovingObjectTest, TheTurningFrameKeepsTheTravellerWhereItWas) {
  MovingObject& route = Route({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
  const std::vector<glm::vec3> positions = Travel(route, 40, route.Path.front());
  std::vector<float> xs;
  for (const glm::vec3& p : positions) xs.push_back(p.x);
  EXPECT_EQ(std::vector<float>(xs.begin() + 13, xs.begin() + 18),
            (std::vector<float>{1.75f, 1.875f, 1.875f, 1.875f, 1.75f}));
  EXPECT_EQ(xs[23], 1.f);
  EXPECT_EQ(std::vector<float>(xs.begin() + 29, xs.begin() + 34),
            (std::vector<float>{0.25f, 0.125f, 0.125f, 0.125f, 0.25f}));
}

TEST_F(MovingObjectTest, WaitingAtTheEndsPausesForTheWaitTimeAtTheLastChildAndAtTheNode) {
  MovingObject& route = Route({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, true);
  const std::vector<glm::vec3> positions = Travel(route, 60, route.Path.front());
  struct Pause {
    float x;
    int frames;
  };
  std::vector<Pause> pauses;
  for (size_t i = 1; i < positions.size(); ++i) {
    if (positions[i] != positions[i - 1]) continue;
    if (i >= 2 && positions[i - 1] == positions[i - 2])
      ++pauses.back().frames;
    else
      pauses.push_back({positions[i].x, 1});
  }
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_FLOAT_EQ(pauses[0].x, 1.875f) << "by the last child";
  EXPECT_FLOAT_EQ(pauses[1].x, 0.125f) << "by the node";
  for (const Pause& pause : pauses) {
    EXPECT_GE(pause.frames * kDt, route.waitTime);
    EXPECT_LE(pause.frames * kDt, route.waitTime + 2 * kDt);
  }
}

TEST_F(MovingObjectTest, ARouteWithoutChildrenHoldsItsOwnPosition) {
  MovingObject& route = Route({{4, 0, 2}}, true);
  EXPECT_EQ(route.GetPosition(kDt, {0, 0, 0}), glm::vec3(4, 0, 2));
  EXPECT_EQ(route.GetPosition(kDt, {9, 9, 9}), glm::vec3(4, 0, 2));
}

TEST_F(MovingObjectTest, TheTravelSpeedIsBaseSpeedTimesTheNumberOfSegments) {
  MovingObject& route = Route({{0, 0, 0}, {4, 0, 0}}, true, false, 2);
  const std::vector<glm::vec3> positions = Travel(route, 2, route.Path.front());
  EXPECT_FLOAT_EQ(positions[0].x, 2 * kDt);
  EXPECT_FLOAT_EQ(positions[1].x, 4 * kDt);
}

}  // namespace
