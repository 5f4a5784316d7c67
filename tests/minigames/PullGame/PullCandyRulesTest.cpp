// The candies' rules: how a box lays them out, how colour passes from candy to candy in both kinds
// of level, and what the cup and the dead zones make of the candies that reach them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PullRulesFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/PullGame/CandyBoxItem.h"
#include "minigames/PullGame/CandyItem.h"

namespace {

using nlohmann::ordered_json;
using pull_testing::CandyAt;
using pull_testing::FloorAt;
using pull_testing::PullGameSettings;
using pull_testing::PullRulesLevel;
using PullGame::CandyItem;
using GAMETYPE = PullGame::Game::GAMETYPE;

// Collects the candies among the direct children of the named box, in child order, so an index
// into the result follows the order in which the box added them. The box has to be in the level,
// because the result of Find is dereferenced at once.
std::vector<CandyItem*> CandiesOf(const PullRulesLevel& level, const std::string& box) {
  std::vector<CandyItem*> candies;
  for (engine::Transform* child : level.Find(box)->transform().children())
    if (auto* candy = child->sceneObject().GetComponent<CandyItem>()) candies.push_back(candy);
  return candies;
}

// A box held in the air with no floor: its candies are measured before they have fallen far.
ordered_json BoxOf(int numCandy, bool isColor, float minX = -1, float maxX = 1) {
  // MinX, MaxX and MinY are local to the box, so the first candy lies near (MinX, MinY) whatever
  // the box's own height. The fixed colour and id 3 are what the colour test below looks for in a
  // mixing level.
  return {{"name", "Box"},
          {"position", {0, 5, 0}},
          {"components",
           {{{"type", "PullGame.CandyBoxItem"},
             {"fields",
              {{"candy", "Resources/Pull/Pieces/Candy.json"},
               {"numCandy", numCandy},
               {"isColor", isColor},
               {"fixedColor", "#FF8000"},
               {"ColorID", 3},
               {"MinX", minX},
               {"MaxX", maxX},
               {"MinY", 0}}}}}}};
}

// The expected grid starts at MinX and steps 0.8: -1, -0.2 and 0.6 fit, while 1.4 would pass MaxX
// (1), so the fourth candy opens a second row at y 0.8.
TEST(PullBoxFilling, FiveCandiesLieInRowsOfThreeWithOneSharedJitterEach) {
  PullRulesLevel level(ordered_json::array({BoxOf(5, false)}));
  // The world is not stepped, so the candies stay where they were placed.
  engine::physics::Physics::SetAutoSimulation(false);
  level.Begin();
  // One candy a frame: the sticks wait until the last is in.
  level.RunFrames(3);
  // Three frames at one candy a frame cannot have brought in five, so the level must still refuse
  // to be ready. Four more make seven, enough for all five.
  EXPECT_FALSE(level.game().HasReady());
  EXPECT_LT(CandiesOf(level, "Box").size(), 5u);
  level.RunFrames(4);
  // Auto simulation is a static setting that outlives this level, so it goes back on before the
  // ASSERT below, which would leave the test early on a failure.
  engine::physics::Physics::SetAutoSimulation(true);
  EXPECT_TRUE(level.game().HasReady());
  const std::vector<CandyItem*> candies = CandiesOf(level, "Box");
  ASSERT_EQ(candies.size(), 5u);
  const float grid[5][2] = {{-1, 0}, {-0.2f, 0}, {0.6f, 0}, {-1, 0.8f}, {-0.2f, 0.8f}};
  for (size_t i = 0; i < candies.size(); ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 local = candies[i]->transform().localPosition();
    // Taking the grid place away leaves the random offset. A fourth candy at (-0.93, 0.87), for
    // example, has 0.07 on both axes, within the 0.1 allowed; the extra 1e-5 absorbs float
    // rounding.
    const float jitterX = local.x - grid[i][0], jitterY = local.y - grid[i][1];
    EXPECT_LE(std::fabs(jitterX), 0.1f + 1e-5f);
    EXPECT_NEAR(jitterX, jitterY, 1e-5f) << "one random offset serves both axes";
    EXPECT_FALSE(candies[i]->isColor);
  }
}

// Runs the same coloured box in both kinds of level, so the game type alone decides whether the
// box's fixed colour or the candy's own list is used.
TEST(PullBoxFilling, AColouredBoxPaintsItsCandiesAsTheLevelKindSays) {
  const struct Case {
    const char* name;
    GAMETYPE type;
    bool fixedColour;
  } cases[] = {{"a colour-mixing level takes the box's colour and id", GAMETYPE::COLOR, true},
               {"a normal level picks a colour of the candy's list", GAMETYPE::NORMAL, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PullRulesLevel level(ordered_json::array({BoxOf(3, true)}), PullGameSettings{.gameType = c.type});
    level.Begin();
    // Six frames leave room for three candies that come in one a frame.
    level.RunFrames(6);
    for (CandyItem* candy : CandiesOf(level, "Box")) {
      EXPECT_TRUE(candy->isColor);
      const engine::Color colour = candy->GetColor();
      if (c.fixedColour) {
        EXPECT_EQ(candy->ColorID, 3);
        EXPECT_NEAR(colour.r, 1, 1e-3);
        // The box's #FF8000 has 0x80 for green, which is 128 of 255, about 0.502.
        EXPECT_NEAR(colour.g, 128 / 255.f, 1e-3);
      } else {
        // Both bounds are asserted before the id is used as an index: a candy left at -1 would
        // turn into a huge size_t and read outside the list.
        ASSERT_GE(candy->ColorID, 0);
        ASSERT_LT(candy->ColorID, static_cast<int>(candy->listMat.size()));
        EXPECT_EQ(candy->meshRenderer->sharedMaterial(), candy->listMat[static_cast<size_t>(candy->ColorID)]);
      }
    }
  }
}

// Two candies resting one on the other in a narrow tube, A below. Only objects named as candies
// pass colours on.
struct Pair {
  // How each candy starts: its colour flag, its id and its material. The three are given
  // separately, so a case can pair equal ids with different materials and show that the ids
  // decide.
  bool colorA;
  int idA;
  const char* materialA;
  bool colorB;
  int idB;
  const char* materialB;
};

constexpr const char* kGrey = "Resources/Pull/Materials/CandyGrey.json";
constexpr const char* kBlue = "Resources/Pull/Materials/CandyBlue.json";
constexpr const char* kYellow = "Resources/Pull/Materials/CandyYellow.json";
constexpr const char* kGreen = "Resources/Pull/Materials/CandyGreen.json";

// The walls are 0.5 wide and stand at x -0.62 and 0.62, so their inner faces leave a gap of 0.74.
// That keeps the upper candy from rolling off the lower one.
ordered_json TubeWall(const char* name, float x) {
  return {{"name", name},
          {"position", {x, 1.5, 0}},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {0.5, 3, 3}}}}}}}};
}

// Reads a material's colour through a candy in a throwaway level that is never begun, so no
// touching rule can change it first. The expectations thus follow the material files instead of
// repeating their numbers.
engine::Color ColourOf(const char* materialPath) {
  PullRulesLevel level(ordered_json::array({CandyAt("Probe", 0, 0, false, -1, materialPath)}));
  return level.Get<CandyItem>("Probe")->GetColor();
}

TEST(PullColourSpreading, TouchingCandiesPassOnOrMixTheirColours) {
  // These colours are locals declared before the table because the cases keep pointers to them.
  const engine::Color blue = ColourOf(kBlue), yellow = ColourOf(kYellow), green = ColourOf(kGreen);
  const engine::Color blueYellow{(blue.r + yellow.r) / 2, (blue.g + yellow.g) / 2, (blue.b + yellow.b) / 2, 1};
  const struct Case {
    const char* name;
    GAMETYPE type;
    // Goes to the level as colorCombine, the id of the finished mix. With 1, candies of ids -1 and
    // -2 both end at 1; with 2, a candy of id 0 touching one of id 2 takes that id and its colour.
    int combine;
    Pair pair;
    bool colouredA, colouredB;
    // The marker -9 lies outside the ids these cases use (-2 to 2), so it cannot be mistaken for
    // an expected id.
    int idA, idB;                  // -9: any colour of the list
    const engine::Color* colourA;  // none: not checked
    const engine::Color* colourB;
  } cases[] = {
      {"normal: a grey candy touching a coloured one turns a colour of its list",
       GAMETYPE::NORMAL,
       1,
       {true, 2, kYellow, false, -1, kGrey},
       true,
       true,
       2,
       -9,
       &yellow,
       nullptr},
      {"normal: two grey candies stay grey",
       GAMETYPE::NORMAL,
       1,
       {false, -1, kGrey, false, -1, kGrey},
       false,
       false,
       -1,
       -1,
       nullptr,
       nullptr},
      {"mixing: two unmixed colours blend half-way into the target",
       GAMETYPE::COLOR,
       1,
       {true, -1, kBlue, true, -2, kYellow},
       true,
       true,
       1,
       1,
       &blueYellow,
       &blueYellow},
      {"mixing: a candy that passes a finished colour takes it",
       GAMETYPE::COLOR,
       2,
       {true, 0, kBlue, true, 2, kGreen},
       true,
       true,
       2,
       2,
       &green,
       &green},
      {"mixing: equal ids change nothing",
       GAMETYPE::COLOR,
       1,
       {true, -1, kBlue, true, -1, kYellow},
       true,
       true,
       -1,
       -1,
       &blue,
       &yellow},
      {"mixing: grey candies are not mixed",
       GAMETYPE::COLOR,
       1,
       {false, -1, kGrey, true, 1, kGreen},
       false,
       true,
       -1,
       1,
       nullptr,
       &green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The candies start 0.7 apart in height, B straight above A, and half a second lets them
    // settle and touch.
    PullRulesLevel level(
        ordered_json::array({FloorAt(0), TubeWall("Left", -0.62f), TubeWall("Right", 0.62f),
                             CandyAt("Candy A", 0, 0.35f, c.pair.colorA, c.pair.idA, c.pair.materialA),
                             CandyAt("Candy B", 0, 1.05f, c.pair.colorB, c.pair.idB, c.pair.materialB)}),
        PullGameSettings{.completeScore = 1, .gameType = c.type, .colorCombine = c.combine});
    level.Begin();
    level.RunSeconds(0.5f);
    const CandyItem* a = level.Get<CandyItem>("Candy A");
    const CandyItem* b = level.Get<CandyItem>("Candy B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->isColor, c.colouredA);
    EXPECT_EQ(b->isColor, c.colouredB);
    // One loop checks both candies, each tied to its own expected id and colour.
    for (const auto& [candy, id, colour] : {std::tuple{a, c.idA, c.colourA}, std::tuple{b, c.idB, c.colourB}}) {
      if (id == -9) {
        EXPECT_TRUE(candy->ColorID >= 0 && candy->ColorID < static_cast<int>(candy->listMat.size())) << candy->ColorID;
      } else {
        EXPECT_EQ(candy->ColorID, id);
      }
      if (!colour) continue;
      const engine::Color got = candy->GetColor();
      EXPECT_NEAR(got.r, colour->r, 1e-3);
      EXPECT_NEAR(got.g, colour->g, 1e-3);
      EXPECT_NEAR(got.b, colour->b, 1e-3);
    }
    // Touching and mixing alone must not end the level, even with a complete score of 1; that is
    // left to the cup and the dead zones.
    EXPECT_FALSE(level.game().HasEnd());
  }
}

// A cup trigger on "Item" and a dead zone on "DeadZone", each with a candy dropped into it.
ordered_json ZoneAt(const char* name, const char* layer, float x) {
  // The trigger is a cube of side 2 centred at y -3, so its top is at -2. Centres at x 0 and 4
  // keep the cup (-1 to 1) and the pit (3 to 5) apart. The layer tells the candy which of the two
  // it entered.
  return {{"name", name},
          {"layer", layer},
          {"position", {x, -3, 0}},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {2, 2, 2}}}}}}}};
}

TEST(PullCupAndDeadZones, WhatReachesThemDecidesTheLevel) {
  const struct Case {
    const char* name;
    GAMETYPE type;
    float x;  // above the cup (0) or the dead zone (4)
    bool isColor;
    int colorId;
    // Losing and vanishing are separate outcomes: the unmixed candy loses the level yet stays in
    // the scene, while the grey one is destroyed.
    bool won, lost, candyGone;
  } cases[] = {
      {"a coloured candy in the cup scores and wins", GAMETYPE::NORMAL, 0, true, 2, true, false, false},
      {"a grey candy in the cup loses and is destroyed", GAMETYPE::NORMAL, 0, false, -1, false, true, true},
      {"an unmixed candy in a mixing level's cup loses", GAMETYPE::COLOR, 0, true, 0, false, true, false},
      {"a mixed candy in a mixing level's cup wins", GAMETYPE::COLOR, 0, true, 1, true, false, false},
      {"a coloured candy in a dead zone loses and is destroyed", GAMETYPE::NORMAL, 4, true, 2, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both zones are in every case, and the candy's x picks the one it falls into. With
    // colorCombine 1, id 0 counts as unmixed and id 1 as mixed; a complete score of 1 lets a
    // single candy win.
    PullRulesLevel level(ordered_json::array({ZoneAt("Cup", "Item", 0), ZoneAt("Pit", "DeadZone", 4),
                                              CandyAt("Candy", c.x, 0, c.isColor, c.colorId)}),
                         PullGameSettings{.completeScore = 1, .gameType = c.type, .colorCombine = 1});
    level.Begin();
    // From y 0 the candy falls about 2 units to the trigger, roughly half a second at the level's
    // gravity of 15, so one second is enough.
    level.RunSeconds(1);
    EXPECT_EQ(level.game().HasWon(), c.won);
    EXPECT_EQ(level.game().HasLost(), c.lost);
    EXPECT_EQ(level.Find("Candy") == nullptr, c.candyGone);
  }
}

// The candy starts at x 6, well clear of the cup, and no frames are run, so the three calls made
// by hand are its only entries. The complete score of 2 would end the level if a second entry
// counted.
TEST(PullCupAndDeadZones, ACandyCountsOnceHoweverOftenItEntersTheCup) {
  PullRulesLevel level(ordered_json::array({ZoneAt("Cup", "Item", 0), CandyAt("Candy", 6, 0, true, 2)}),
                       PullGameSettings{.completeScore = 2});
  level.Begin();
  auto* cup = level.Get<engine::physics::Collider>("Cup");
  auto* candy = level.Get<CandyItem>("Candy");
  for (int entry = 0; entry < 3; ++entry) candy->OnTriggerEnter(*cup);
  EXPECT_EQ(level.game()._score, 1);
  EXPECT_FALSE(level.game().HasEnd());
}

}  // namespace
