// The rules of blown kisses on the shipped levels: a kiss flies the drawn path one point a frame,
// ends at the first target it reaches, is spoiled by a bystander or a wall, and a level whose kisses
// did not all arrive is lost a second after the last one is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeliveryFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "minigames/PathDeliveryGame/V2/Character.h"
#include "minigames/PathDeliveryGame/V2/Game.h"
#include "minigames/PathDeliveryGame/V2/Human.h"
#include "minigames/PathDeliveryGame/V2/MovingItem.h"
#include "support/LevelHarness.h"

namespace {

namespace kiss = PathDeliveryGame::V2;
using KissState = kiss::Character::STATE;

struct KissLevel {
  bool Begin(const std::string& level) {
    if (!harness.Load(level)) return false;
    harness.Begin();
    game = harness.world().FindObjectOfType<kiss::Game>();
    EXPECT_NE(game, nullptr) << level << " holds no blown-kiss game";
    return game != nullptr;
  }
  kiss::Character& Sweetheart(size_t index) { return *game->chars.at(index).get(); }
  kiss::Human* Person(const std::string& name) {
    for (kiss::Human* person : harness.world().FindObjectsOfType<kiss::Human>())
      if (person->sceneObject().name() == name) return person;
    ADD_FAILURE() << "no person " << name;
    return nullptr;
  }
  kiss::MovingItem* Bystander(const std::string& name) {
    for (kiss::MovingItem* bystander : harness.world().FindObjectsOfType<kiss::MovingItem>())
      if (bystander->sceneObject().name() == name) return bystander;
    ADD_FAILURE() << "no bystander " << name;
    return nullptr;
  }

  testing_support::LevelHarness harness;
  kiss::Game* game = nullptr;
};

// The third level's sweethearts: each kiss drawn along the shipped solution's stroke.
std::string KissLeftStroke(int frame, int* after = nullptr) {
  return GroundDrag(
      frame, {{-3.0f, -3.8f}, {-3.4f, -1.0f}, {-2.0f, 0.7f}, {1.0f, 0.9f}, {2.2f, 1.6f}, {3.1f, 3.6f}, {3.1f, 4.0f}},
      after);
}
std::string KissRightStroke(int frame) {
  return GroundDrag(frame, {{3.0f, -3.8f}, {1.0f, -2.0f}, {-1.0f, 0.6f}, {-2.2f, 1.6f}, {-3.1f, 3.6f}, {-3.1f, 4.0f}});
}

TEST(KissTargets, AKissEndsAtTheFirstStepThatReachesAnyTarget) {
  const struct Case {
    const char* name;
    // Where the girl on the left stands (she is the right sweetheart's target unless moved).
    bool bothForTheLeftSweetheart;
    glm::vec3 girlLeftAt;
    glm::vec3 girlRightAt;
    bool won;
  } cases[] = {
      {"one target each: both kisses arrive", false, {-3.1f, 0, 3.6f}, {3.1f, 0, 3.6f}, true},
      {"a second target far from the first is never reached", true, {-3.1f, 0, 3.6f}, {3.1f, 0, 3.6f}, false},
      // Side by side across the kiss's line, so one step brings both within reach.
      {"two targets within reach of one step are both won over", true, {2.92f, 0, 3.68f}, {3.28f, 0, 3.52f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KissLevel level;
    ASSERT_TRUE(level.harness.Load("PathKiss_3"));
    kiss::Human* girlLeft = level.harness.world().FindObjectOfType<kiss::Human>();
    for (kiss::Human* person : level.harness.world().FindObjectsOfType<kiss::Human>())
      if (person->sceneObject().name() == "Girl Left") girlLeft = person;
    kiss::Human* girlRight = nullptr;
    for (kiss::Human* person : level.harness.world().FindObjectsOfType<kiss::Human>())
      if (person->sceneObject().name() == "Girl Right") girlRight = person;
    ASSERT_TRUE(girlLeft && girlRight);
    girlLeft->transform().SetPosition(c.girlLeftAt);
    girlRight->transform().SetPosition(c.girlRightAt);
    if (c.bothForTheLeftSweetheart) girlLeft->transform().SetParent(girlRight->transform().parent());
    level.harness.Begin();
    level.game = level.harness.world().FindObjectOfType<kiss::Game>();
    ASSERT_NE(level.game, nullptr);
    int next = 0;
    const std::string left = KissLeftStroke(1, &next);
    level.harness.PlayScriptText(Script({left, KissRightStroke(next + 5)}));
    ASSERT_TRUE(level.harness.RunUntilEnd());
    EXPECT_EQ(level.game->HasWon(), c.won);
    kiss::Character& sweetheart = level.Sweetheart(0);
    EXPECT_EQ(sweetheart.targetCount, c.bothForTheLeftSweetheart ? 2 : 1);
    EXPECT_EQ(sweetheart.target, c.won ? sweetheart.targetCount : 1);
    EXPECT_TRUE(girlRight->isInfected);
    // The kiss stopped at the girl on the right, short of the end of its path.
    EXPECT_LT(glm::distance(sweetheart.kissDisplay->position(), girlRight->transform().position()),
              kiss::Character::HIT_RANGE);
  }
}

TEST(KissTargets, ATargetWithinReachOfTheFirstStepIsWonAtOnce) {
  KissLevel level;
  ASSERT_TRUE(level.Begin("PathKiss_1"));
  kiss::Character& boy = level.Sweetheart(0);
  kiss::Human* girl = level.Person("Girl");
  ASSERT_NE(girl, nullptr);
  const glm::vec3 start = boy.transform().position();
  girl->transform().SetPosition(start + glm::vec3(0, 0, 0.8f));
  // The first point 0.9 ahead: the first step lands 0.5 ahead, 0.3 from her.
  for (float z = 0.9f; z < 3; z += 0.3f) boy.AddPoint(start + glm::vec3(0, 0, z));
  level.game->SetGameState(kiss::Game::GameState::RUNNING);
  ASSERT_TRUE(level.harness.RunUntil([&] { return boy.state == KissState::RUN; }, 180)) << "the kiss was never blown";
  EXPECT_EQ(boy.pointIndex, 0);
  level.harness.RunFrames(1);
  EXPECT_TRUE(girl->isInfected);
  EXPECT_GE(boy.pointIndex, boy.PathLength()) << "the kiss stopped where it reached her";
  // His only kiss has arrived: the run is done after that step and the level won in that frame.
  EXPECT_EQ(boy.state, KissState::WIN);
  EXPECT_TRUE(level.game->HasWon());
}

TEST(KissLoss, AKissThatEndsShortIsLostOneSecondAfterTheRunsEnd) {
  KissLevel level;
  ASSERT_TRUE(level.Begin("PathKiss_1"));
  level.harness.PlayScript(testing_support::LosingScriptPath("PathKiss_1"));
  ASSERT_TRUE(level.harness.RunUntil([&] { return level.game->gameState == kiss::Game::GameState::LOSE; }, 900));
  EXPECT_EQ(level.Sweetheart(0).state, KissState::LOSE);
  EXPECT_FALSE(level.Person("Girl")->isInfected);
  level.harness.RunFrames(58);
  EXPECT_FALSE(level.game->HasEnd()) << "the loss waits a second";
  level.harness.RunFrames(3);
  EXPECT_TRUE(level.game->HasEnd());
  EXPECT_FALSE(level.game->HasWon());
}

TEST(KissLoss, OneKissArrivingAndTheOtherHittingAWallLosesTheLevel) {
  KissLevel level;
  ASSERT_TRUE(level.Begin("PathKiss_3"));
  level.harness.PlayScript(testing_support::LosingScriptPath("PathKiss_3"));
  ASSERT_TRUE(level.harness.RunUntilEnd());
  EXPECT_FALSE(level.game->HasWon());
  EXPECT_EQ(level.Sweetheart(0).state, KissState::KISS_RECEIVED);
  EXPECT_EQ(level.Sweetheart(1).state, KissState::LOSE);
  EXPECT_FALSE(level.Person("Girl Left")->isInfected);
}

TEST(KissBystander, AKissTouchingABystanderSpoilsItAndStopsHimForGood) {
  const struct Case {
    const char* name;
    const char* level;
    const char* bystander;
    std::vector<glm::vec2> stroke;
  } cases[] = {
      // Back and forth along the walker's beat, so it meets him wherever he is.
      {"the walker",
       "PathKiss_2",
       "Walker",
       {{-2.8f, -3.6f}, {3.3f, -1.6f}, {3.3f, -0.4f}, {2.1f, 0}, {4.6f, 0}, {2.1f, 0}}},
      {"a bystander standing by",
       "PathKiss_3",
       "Onlooker Right",
       {{-3.0f, -3.8f}, {-3.4f, -1.0f}, {-2.0f, 0.7f}, {1.0f, 0.9f}, {1.8f, 3.4f}, {3.1f, 3.6f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KissLevel level;
    ASSERT_TRUE(level.Begin(c.level));
    kiss::MovingItem* bystander = level.Bystander(c.bystander);
    ASSERT_NE(bystander, nullptr);
    int next = 0;
    std::vector<std::string> strokes{GroundDrag(1, c.stroke, &next)};
    if (level.game->chars.size() > 1) strokes.push_back(KissRightStroke(next + 5));
    level.harness.PlayScriptText(Script(strokes));
    if (!level.harness.RunUntil([&] { return bystander->stopMoving; }, 1200)) {
      ADD_FAILURE() << "the kiss missed";
      continue;
    }
    EXPECT_EQ(level.Sweetheart(0).state, KissState::LOSE);
    EXPECT_FLOAT_EQ(bystander->ROTATE_RATE, 20) << "he turns twice as fast";
    const glm::vec3 place = bystander->Display->position();
    level.harness.RunFrames(90);
    EXPECT_EQ(bystander->Display->position(), place) << "he never walks on";
    // Turned to face the one who blew the kiss.
    const glm::vec3 toBlower = level.Sweetheart(0).transform().position() - place;
    const glm::vec3 facing = bystander->Display->forward();
    EXPECT_GT(
        glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(glm::vec2(toBlower.x, toBlower.z))),
        0.95f);
    EXPECT_TRUE(level.harness.RunUntilEnd());
    EXPECT_FALSE(level.game->HasWon());
  }
}

}  // namespace
