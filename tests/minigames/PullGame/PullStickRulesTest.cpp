// The sticks under the player's finger, touched through the input system: a tap pulls a stick
// that moves by itself, other sticks must be dragged more than a unit towards +x, the other way
// moves nothing, and no stick answers before the boxes are full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PullRulesFixture.h"
#include "engine/core/Transform.h"
#include "minigames/PullGame/StickItem.h"

namespace {

using nlohmann::ordered_json;
using pull_testing::PullRulesLevel;

ordered_json StickNode(bool isAutoMove) {
  return {{"name", "Stick"},
          {"template", "Resources/Pull/Pieces/Stick.json"},
          {"position", {0, 0, 0}},
          {"components", {{{"type", "PullGame.StickItem"}, {"fields", {{"isAutoMove", isAutoMove}}}}}}};
}

// A box far to the side whose candies take that many frames to lay out.
ordered_json SideBox(int numCandy, const char* name = "Box", float x = -4) {
  return {{"name", name},
          {"position", {x, 6, 0}},
          {"components",
           {{{"type", "PullGame.CandyBoxItem"},
             {"fields",
              {{"candy", "Resources/Pull/Pieces/Candy.json"}, {"numCandy", numCandy}, {"MinX", 0}, {"MaxX", 0}}}}}}};
}

// A finger that goes down on the stick and moves along it to each x in turn, two frames a step.
ordered_json DragTo(int frame, std::vector<float> xs) {
  ordered_json points = ordered_json::array({ordered_json::array({0, 0, 0})});
  for (float x : xs) points.push_back({x, 0, 0});
  return ordered_json::array({{{"frame", frame}, {"id", 0}, {"drag", points}, {"every", 2}}});
}

TEST(PullSticks, OnlyAPullTowardsPlusXTakesAStickOut) {
  const struct Case {
    const char* name;
    bool isAutoMove;
    int boxCandies;
    int secondBoxCandies;  // 0: no second box
    ordered_json touch;
    bool removed;
    float movedBy;  // while it stays
  } cases[] = {
      {"a tap pulls a stick that moves by itself", true, 1, 0, DragTo(10, {}), true, 0},
      {"a tap leaves a stick that must be dragged", false, 1, 0, DragTo(10, {}), false, 0},
      {"dragging to the left moves nothing", false, 1, 0, DragTo(10, {-0.5f, -1, -1.5f, -2}), false, 0},
      // The finger's way back is not subtracted: 0.3 out, back, then 0.6 out again.
      {"dragging back and forth adds up only the moves to the right", false, 1, 0, DragTo(10, {0.3f, -0.3f, 0.3f}),
       false, 0.9f},
      {"a unit or less to the right slides it but keeps it in", false, 1, 0, DragTo(10, {0.4f, 0.8f}), false, 0.8f},
      {"more than a unit to the right takes it out", false, 1, 0, DragTo(10, {0.5f, 1, 1.5f}), true, 0},
      {"before the box is full a tap does nothing", true, 40, 0, DragTo(2, {}), false, 0},
      {"one full box of two is not enough", true, 1, 40, DragTo(10, {}), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ordered_json objects = ordered_json::array({SideBox(c.boxCandies), StickNode(c.isAutoMove)});
    if (c.secondBoxCandies > 0) objects.push_back(SideBox(c.secondBoxCandies, "Second Box", 4));
    PullRulesLevel level(objects);
    level.Begin();
    level.PlayScript(c.touch);
    level.RunSeconds(1);
    auto* stick = level.Get<PullGame::StickItem>("Stick");
    EXPECT_EQ(stick == nullptr, c.removed);
    if (!stick) continue;
    EXPECT_FALSE(stick->isDeath);
    EXPECT_NEAR(stick->transform().localPosition().x, c.movedBy, 0.02f);
  }
}

TEST(PullSticks, ATappedStickSlidesOutOfTheWayBeforeItGoes) {
  PullRulesLevel level(ordered_json::array({SideBox(1), StickNode(true)}));
  level.Begin();
  level.PlayScript(DragTo(10, {}));
  auto* stick = level.Get<PullGame::StickItem>("Stick");
  ASSERT_TRUE(level.RunFramesUntil([&] { return stick->isDeath; }, 30));
  level.RunFrames(6);
  ASSERT_NE(level.Find("Stick"), nullptr);
  EXPECT_GT(stick->transform().localPosition().x, 0.5f);
  EXPECT_TRUE(stick->isDeath) << "a stick is pulled once";
  level.RunFrames(12);
  EXPECT_EQ(level.Find("Stick"), nullptr) << "gone 0.2 s after the tap";
}

}  // namespace
