/*
 * Steps the tutorial hand through its states in frames of fixed length and compares the sprite's
 * alpha, scale and position with values worked out by hand. A pass goes from fade-in to
 * travelling, fade-out and waiting, and then begins again; triggering starts it at the first point
 * and dismissing hides the hand. Each test has to call Build first, since it creates the hand and
 * the sprite that the other helpers read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/HandTutorialPath.h"

namespace {

using engine::SceneObject;
using STATE = HandTutorialPath::STATE;

// A sixteenth of a second: the fades take exactly four frames and the counters stay exact.
constexpr double kFrame = 1.0 / 16;

// The hand as levels have it: a sprite and a points root side by side under one node.
class HandTutorialPathTest : public ::testing::Test {
 protected:
  void Build(const std::vector<glm::vec3>& pathPoints) {
    SceneObject& root = *SceneObject::Create("Tutorial");
    // Kept inactive until everything is wired. The component reads its path as it comes alive, so
    // activating the root last lets it find pointsRoot and its children.
    root.SetActive(false);
    SceneObject& sprite = *SceneObject::Create("Hand");
    sprite.transform().SetParent(&root.transform(), false);
    handSprite = sprite.AddComponent<engine::SpriteRenderer>();
    // Three different channel values, so that a fade touching more than alpha would be noticed.
    handSprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    SceneObject& pointsRoot = *SceneObject::Create("Points");
    pointsRoot.transform().SetParent(&root.transform(), false);
    for (const glm::vec3& p : pathPoints) {
      SceneObject& point = *SceneObject::Create("Point");
      point.transform().SetParent(&pointsRoot.transform(), false);
      point.transform().SetLocalPosition(p);
    }
    hand = root.AddComponent<HandTutorialPath>();
    hand->handDisplay = handSprite;
    hand->pointsRoot = &pointsRoot.transform();
    // Eight frames of waiting at kFrame.
    hand->waitTime = 0.5f;
    root.SetActive(true);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  bool Shown() const { return handSprite->sceneObject().activeSelf(); }
  float Alpha() const { return handSprite->color().a; }
  float Scale() const { return handSprite->transform().localScale().x; }
  glm::vec3 Position() const { return handSprite->transform().localPosition(); }

  engine::World world;
  HandTutorialPath* hand = nullptr;
  engine::SpriteRenderer* handSprite = nullptr;
};

// No frame is run here: the path is already read and the hand hidden once Build has activated the
// root.
TEST_F(HandTutorialPathTest, StartsHiddenWithThePathReadFromThePointsRoot) {
  Build({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
  EXPECT_EQ(hand->state, STATE::HIDE);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(hand->pointCount, 3);
  EXPECT_EQ(hand->points[2], glm::vec3(1, 2, 0));
  EXPECT_EQ(hand->displayTransform.get(), &handSprite->transform());
}

// Two points one unit apart: whole-path progress runs at 1 per second and the segment ticker twice
// as fast, so the single segment takes half a second.
TEST_F(HandTutorialPathTest, APassFadesInTravelsWithEaseOutFadesOutWaitsAndStartsOver) {
  Build({{0, 0, 0}, {1, 0, 0}});
  hand->TriggerTutorial();
  EXPECT_EQ(hand->state, STATE::FADE_IN);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Position(), glm::vec3(0, 0, 0));

  Frames(1);  // a quarter of the fade: ease-out gives 0.4375
  // With t = 0.25 the ease-out t * (2 - t) gives 0.25 * 1.75 = 0.4375. The scale shrinks from 2 to
  // 1 by the same amount.
  EXPECT_FLOAT_EQ(Alpha(), 0.4375f);
  EXPECT_FLOAT_EQ(Scale(), 2 - 0.4375f);
  EXPECT_FLOAT_EQ(handSprite->color().r, 0.2f) << "only the alpha of the sprite's colour changes";
  Frames(3);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(hand->state, STATE::PLAYING);

  Frames(1);  // segment ticker 0.125
  EXPECT_FLOAT_EQ(Position().x, 0.125f * (2 - 0.125f));
  Frames(6);  // segment ticker 0.875
  EXPECT_FLOAT_EQ(Position().x, 0.875f * (2 - 0.875f));
  EXPECT_EQ(hand->state, STATE::PLAYING);
  Frames(1);  // the segment is done and there is no next one: the hand stops where it is
  // The eighth travelling frame brings the ticker to 1 and changes the state without moving the
  // hand, so x stays at 0.984375 and never reaches 1.
  EXPECT_FLOAT_EQ(Position().x, 0.875f * (2 - 0.875f));
  EXPECT_EQ(hand->state, STATE::FADE_OUT);

  Frames(4);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_EQ(hand->state, STATE::WAIT);

  // Seven frames make 0.4375 seconds, still short of the half second; the eighth reaches it
  // exactly.
  Frames(7);
  EXPECT_EQ(hand->state, STATE::WAIT);
  Frames(1);  // half a second of waiting
  EXPECT_EQ(hand->state, STATE::FADE_IN);
  EXPECT_EQ(Position(), glm::vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(HandTutorialPathTest, TriggeringWhileTravellingRestartsWithAFreshFadeInAtTheFirstPoint) {
  Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  hand->TriggerTutorial();
  // Four frames of fading and two of travelling, enough to have left the first point.
  Frames(6);
  ASSERT_EQ(hand->state, STATE::PLAYING);
  ASSERT_NE(Position(), glm::vec3(0, 0, 0));

  hand->TriggerTutorial();
  EXPECT_EQ(hand->state, STATE::FADE_IN);
  EXPECT_EQ(Position(), glm::vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(Alpha(), 0);
  Frames(1);
  // The same value as after the first frame of a fresh pass, so the fade counter was reset along
  // with the alpha.
  EXPECT_FLOAT_EQ(Alpha(), 0.4375f);
}

TEST_F(HandTutorialPathTest, VisitsEveryPointInOrderOnEachPass) {
  const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Build(path);
  hand->TriggerTutorial();
  std::vector<glm::vec3> segmentEnds;
  // The bound ends the loop if the fade-out never comes; the comparison below then decides the
  // result.
  for (int i = 0; i < 200 && hand->state != STATE::FADE_OUT; ++i) {
    Frames(1);
    // A target is noted when it differs from the last one, which works because neighbouring points
    // of this path differ. The first point is a start and not a target, so the expected list
    // begins at the second.
    if (hand->state == STATE::PLAYING && (segmentEnds.empty() || segmentEnds.back() != hand->nextPos))
      segmentEnds.push_back(hand->nextPos);
  }
  EXPECT_EQ(segmentEnds, std::vector<glm::vec3>(path.begin() + 1, path.end()));
}

TEST_F(HandTutorialPathTest, DismissHidesTheHandFromAnyState) {
  Build({{0, 0, 0}, {1, 0, 0}});
  // The counts land in different states: 0 and 2 in the fade-in, 6 in the travel, 13 in the
  // fade-out that starts after 4 + 8 frames, and 20 in the wait that starts after 16.
  for (int frames : {0, 2, 6, 13, 20}) {
    hand->TriggerTutorial();
    Frames(frames);
    hand->Dismiss();
    EXPECT_EQ(hand->state, STATE::HIDE) << "after " << frames << " frames";
    EXPECT_FALSE(Shown());
    Frames(3);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(HandTutorialPathTest, AHandWithoutPointsIsNeverShown) {
  Build({});
  hand->TriggerTutorial();
  // Longer than the 24 frames a full two-point pass takes with its wait, so a late appearance
  // would be caught.
  Frames(40);
  EXPECT_FALSE(Shown());
}

TEST_F(HandTutorialPathTest, AHandWithOnePointAppearsThereAndNeverTravels) {
  Build({{3, 1, 0}});
  hand->TriggerTutorial();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Checked on each frame, so even a brief jump away from the single point fails.
    EXPECT_EQ(Position(), glm::vec3(3, 1, 0));
  }
  EXPECT_TRUE(Shown());
}

TEST_F(HandTutorialPathTest, WithoutAPauseThePassStartsOverAtOnce) {
  Build({{0, 0, 0}, {1, 0, 0}});
  hand->waitTime = 0;
  hand->TriggerTutorial();
  // WAIT is entered even with no wait time, and left on the following frame.
  for (int i = 0; i < 60 && hand->state != STATE::WAIT; ++i) Frames(1);
  ASSERT_EQ(hand->state, STATE::WAIT);
  Frames(1);
  EXPECT_EQ(hand->state, STATE::FADE_IN);
}

}  // namespace
