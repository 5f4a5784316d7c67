// The traffic as a player sees it: on the screen, cars of neighbouring lanes never run into one
// another at the shipped settings, and a car knocked away always flies off out of the play area, even when the
// level ends while it is in the air.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RoadCrossFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/RoadCrossGame/TrafficHandler.h"
#include "minigames/RoadCrossGame/Vehicle.h"

namespace {

using roadcross_testing::RoadCrossFixture;

// What a car covers of the player's screen: the corners of every part of its model, through the
// level's camera (z is left 0).
engine::Bounds ScreenFootprint(const RoadCrossGame::Vehicle& car) {
  // Dereferenced without a check, so a level with a main camera must be loaded before this is
  // called.
  const engine::Camera& camera = *engine::Camera::main();
  // Empty until the first corner is in. Starting from a default box instead would stretch the
  // footprint towards that box's own position.
  std::optional<engine::Bounds> covered;
  for (const engine::MeshRenderer* part : car.sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds box = part->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the counter choose the sides: corner 5 is binary 101, which gives +x,
      // -y, +z. Counting from 0 to 7 visits each corner once.
      const glm::vec3 world =
          box.center + box.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      glm::vec3 screen = camera.WorldToScreenPoint(world);
      // Flattened so that depth plays no part: two cars at different distances still overlap if
      // they cover the same piece of screen.
      screen.z = 0;
      if (!covered)
        covered = engine::Bounds{screen, glm::vec3(0)};
      else
        covered->Encapsulate(screen);
    }
  }
  // A car without any mesh parts yields a default box instead of failing.
  return covered.value_or(engine::Bounds{});
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  // The boxes must overlap on both axes, and the comparisons are strict, so boxes that merely
  // share an edge do not count: 0..2 and 2..4 are apart.
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

class RoadCrossTrafficTest : public testing::TestWithParam<std::string> {};

TEST_P(RoadCrossTrafficTest, OverAMinuteOfTrafficNoTwoCarsOverlap) {
  RoadCrossFixture level(GetParam());
  level.BeginAndPrepare();
  int carsSeen = 0;
  // 3600 frames, a minute at 60 frames a second, checked after each one so that a brief overlap is
  // not missed.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    level.harness.RunFrames(1);
    const std::vector<RoadCrossGame::Vehicle*> cars = level.activeVehicles();
    carsSeen = std::max(carsSeen, static_cast<int>(cars.size()));
    std::vector<engine::Bounds> footprints;
    // Worked out once per car and in the same order as cars, so an index means the same car in
    // both lists.
    for (const RoadCrossGame::Vehicle* car : cars) footprints.push_back(ScreenFootprint(*car));
    // Starting j after i compares each pair once and no car with itself: three cars give 0-1, 0-2
    // and 1-2. Cars of the same lane are compared too.
    for (size_t i = 0; i < cars.size(); ++i)
      for (size_t j = i + 1; j < cars.size(); ++j) {
        const engine::Bounds &a = footprints[i], &b = footprints[j];
        if (!Overlap(a, b)) continue;
        std::ostringstream where;
        where << cars[i]->sceneObject().name() << " (lane z " << cars[i]->transform().position().z << ", screen y "
              << a.min().y << ".." << a.max().y << ") and " << cars[j]->sceneObject().name() << " (lane z "
              << cars[j]->transform().position().z << ", screen y " << b.min().y << ".." << b.max().y << ")";
        // FAIL leaves the test at the first overlap, so the message names one pair and its frame
        // instead of repeating for as long as they overlap.
        FAIL() << GetParam() << ", frame " << frame << ": " << where.str();
      }
  }
  // Without two cars out at once there would be no pair to compare, and the test would pass
  // without checking anything.
  EXPECT_GE(carsSeen, 2) << "the lanes drove";
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, RoadCrossTrafficTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("RoadCross")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

struct KnockAwayCase {
  const char* name;
  // True ends the level as won right after the hit, while the car is still in the air.
  bool levelEndsAtTheHit;
};

class KnockedAwayCarTest : public testing::TestWithParam<KnockAwayCase> {};

TEST_P(KnockedAwayCarTest, LeavesThePlayAreaWithinThreeSeconds) {
  RoadCrossFixture level("RoadCross_1");
  // Only the first lane drives, and he waits on it.
  for (RoadCrossGame::TrafficHandler* lane : level.lanes())
    if (lane->transform().position().z != 1) lane->numberOfVehicles = 0;
  // He waits in the driving lane without moving, so a car is bound to reach him.
  level.guy().transform().SetPosition({0, 0, 1});
  level.BeginAndPrepare();
  RoadCrossGame::Vehicle* car = nullptr;
  ASSERT_TRUE(level.harness.RunUntil(
      [&] {
        for (RoadCrossGame::Vehicle* v : level.activeVehicles())
          if (v->isCrashed) car = v;
        return car != nullptr;
      },
      600));
  // Called before another frame runs, so the car's whole flight takes place after the level has
  // ended.
  if (GetParam().levelEndsAtTheHit) level.game().SetWin();
  // Being switched off is the sign that the car has left and gone back to its pool. If cars
  // stopped moving with the end of play, this would run out after 180 frames and report where the
  // car hangs.
  EXPECT_TRUE(level.harness.RunUntil([&] { return !car->sceneObject().activeSelf(); }, 3 * 60))
      << "still at y " << car->transform().position().y << ", x " << car->transform().position().x;
}

INSTANTIATE_TEST_SUITE_P(Cases, KnockedAwayCarTest,
                         testing::Values(KnockAwayCase{"WhileThePlayGoesOn", false},
                                         KnockAwayCase{"WhenTheLevelEndsAtTheHit", true}),
                         [](const testing::TestParamInfo<KnockAwayCase>& c) { return std::string(c.param.name); });

}  // namespace
