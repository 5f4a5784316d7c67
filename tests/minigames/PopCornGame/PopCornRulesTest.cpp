// The rules of the popcorn fill on the shipped levels, with their real lines, spout and display:
// how the button pours, how a line counts the pieces in it, and how the check on the display wins,
// restarts or never starts. Pieces that a test moves in and out of a line by hand are shapes far
// from the container, so the simulation itself adds no contact of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/PopCornGame/Game.h"
#include "minigames/PopCornGame/HUD.h"
#include "minigames/PopCornGame/LineItem.h"
#include "minigames/PopCornGame/PopCornItem.h"
#include "support/LevelHarness.h"
#include "ui/UIManager.h"

namespace {

using PopCornGame::Game;
using PopCornGame::LineItem;

constexpr int kFramesPerSecond = 60;

// A shape with a piece's name, out of reach of everything in the level.
engine::physics::Collider& LoosePiece(const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->transform().SetPosition({100, 100, 100});
  return *object->AddComponent<engine::physics::SphereCollider>();
}

// A shipped level begun with its display on screen; none when that fails (the test says why).
Game* BeginWithDisplay(testing_support::LevelHarness& harness, const std::string& level) {
  if (!harness.Load(level)) return nullptr;
  harness.Begin();
  Game* game = harness.world().FindObjectOfType<Game>();
  EXPECT_NE(game, nullptr);
  if (!game) return nullptr;
  EXPECT_TRUE(harness.RunUntil([game] { return game->hud != nullptr; }, 120)) << "the display never arrived";
  return game->hud ? game : nullptr;
}

bool DisplayShows(const Game& game, const char* state) {
  return game.hud && game.hud->_anim && game.hud->_anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

engine::Color LineColor(const LineItem& line) {
  return const_cast<LineItem&>(line).render->material()->GetColor("_Color");
}

TEST(PopCornPour, HoldingPoursAtOnceThenEveryIntervalAndAFrameTwoPiecesAtATime) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_1");
  ASSERT_NE(game, nullptr);
  std::vector<int> pours;  // the frames in which pieces appeared, counted from the press
  game->OnClickMe();
  for (int frame = 0; frame < 20; ++frame) {
    const int before = game->pos;
    level.RunFrames(1);
    if (game->pos != before) {
      EXPECT_EQ(game->pos - before, game->numberPop);
      pours.push_back(frame);
    }
  }
  // 0.08 s runs out in the fifth frame of 1/60 s; the pour comes in the frame after.
  EXPECT_EQ(pours, (std::vector<int>{0, 6, 12, 18}));

  // Let go two frames into a wait: nothing pours, and the next press waits out the rest.
  level.RunFrames(2);
  game->OnClickDone();
  const int held = game->pos;
  level.RunFrames(30);
  EXPECT_EQ(game->pos, held);
  game->OnClickMe();
  level.RunFrames(1);
  EXPECT_EQ(game->pos, held) << "a fresh press does not reset the wait";
  level.RunFrames(3);
  EXPECT_EQ(game->pos, held + game->numberPop);
}

TEST(PopCornPour, TheButtonHoldsWhileTheFingerIsDown) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_1");
  ASSERT_NE(game, nullptr);
  level.PlayScriptText(R"([{"frame": 1, "id": 0, "object": "PourButton", "drag": [[0, 0, 0]], "every": 30}])");
  level.RunFrames(10);
  EXPECT_TRUE(game->isHold);
  EXPECT_GT(game->pos, 0);
  level.RunFrames(30);
  EXPECT_FALSE(game->isHold);
}

// The first level's spout hangs upside down, so its pieces are thrown down and sideways in its
// frame: once the first step has passed, a piece falls faster than gravity alone would make it.
TEST(PopCornPour, PiecesAreThrownInTheSpoutsFrameWithTheLevelsPower) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_1");
  ASSERT_NE(game, nullptr);
  game->OnAddPopcorn();
  std::vector<PopCornGame::PopCornItem*> pieces = level.world().FindObjectsOfType<PopCornGame::PopCornItem>();
  ASSERT_EQ(pieces.size(), static_cast<size_t>(game->numberPop));
  level.RunFrames(2);
  for (PopCornGame::PopCornItem* piece : pieces) {
    const auto* body = piece->sceneObject().GetComponent<engine::physics::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    // One step of the force (3 × power over 0.02 s) on the piece's mass, then gravity.
    const float thrown = 3 * game->power * 0.02f / body->mass();
    EXPECT_LT(body->velocity().y, -thrown * 0.9f);
    EXPECT_LE(std::abs(body->velocity().x), game->power * 0.02f / body->mass() + 0.05f);
    EXPECT_EQ(piece->objName->name().rfind("Popcorn_", 0), 0u);
  }
  EXPECT_NE(pieces[0]->objName->name(), pieces[1]->objName->name());
}

TEST(PopCornLines, ALineCountsEachPieceOnceAndLightsWhileItHoldsOne) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_2");
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->listLine.size(), 2u);
  LineItem& low = *game->listLine[0];
  LineItem& high = *game->listLine[1];
  engine::physics::Collider& a = LoosePiece("Popcorn_900");
  engine::physics::Collider& b = LoosePiece("Popcorn_901");
  engine::physics::Collider& stranger = LoosePiece("Popcorn_902");

  low.OnTriggerEnter(a);
  low.OnTriggerEnter(a);
  EXPECT_EQ(low.listName, (std::vector<std::string>{"Popcorn_900"})) << "entering twice counts once";
  EXPECT_EQ(LineColor(low), low.activeColor);
  EXPECT_EQ(LineColor(high), high.inActiveColor);

  // A piece across both lines counts in both.
  high.OnTriggerEnter(b);
  low.OnTriggerEnter(b);
  EXPECT_TRUE(high.GetCorrect());
  EXPECT_EQ(low.listName.size(), 2u);

  low.OnTriggerExit(stranger);
  EXPECT_EQ(low.listName.size(), 2u) << "a shape that never entered takes nothing away";
  low.OnTriggerExit(a);
  EXPECT_EQ(LineColor(low), low.activeColor);
  low.OnTriggerExit(b);
  EXPECT_FALSE(low.GetCorrect());
  EXPECT_EQ(LineColor(low), low.inActiveColor);
}

TEST(PopCornCheck, ALineThatEmptiesDuringTheCheckRestartsIt) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_2");
  ASSERT_NE(game, nullptr);
  LineItem& low = *game->listLine[0];
  LineItem& high = *game->listLine[1];
  engine::physics::Collider& a = LoosePiece("Popcorn_900");
  engine::physics::Collider& b = LoosePiece("Popcorn_901");

  low.OnTriggerEnter(a);
  EXPECT_FALSE(game->StartCheck) << "one line of two is not enough";
  high.OnTriggerEnter(b);
  ASSERT_TRUE(game->StartCheck);
  level.RunFrames(2);
  EXPECT_TRUE(DisplayShows(*game, "Check"));

  level.RunFrames(2 * kFramesPerSecond);
  high.OnTriggerExit(b);
  EXPECT_FALSE(game->StartCheck);
  level.RunFrames(2 * kFramesPerSecond);
  EXPECT_FALSE(game->HasEnd()) << "the cancelled check must not win";
  EXPECT_TRUE(DisplayShows(*game, "Idle"));

  high.OnTriggerEnter(b);
  ASSERT_TRUE(game->StartCheck);
  // Emptied and filled again before the display has run: it goes on checking.
  high.OnTriggerExit(b);
  high.OnTriggerEnter(b);
  level.RunFrames(2);
  EXPECT_TRUE(DisplayShows(*game, "Check"));
  level.RunFrames(static_cast<int>(Game::CHECK_TIME * kFramesPerSecond) - 12);
  EXPECT_FALSE(game->HasEnd()) << "the check starts from the beginning again";
  ASSERT_TRUE(level.RunUntilEnd(20));
  EXPECT_TRUE(game->HasWon());
  EXPECT_TRUE(game->isWin);
  level.RunFrames(10);
  EXPECT_TRUE(DisplayShows(*game, "Win")) << "the check clip hands over to the celebration";
}

TEST(PopCornCheck, APieceFallingOutLosesDuringTheCheckButNotAfterTheWin) {
  const struct Case {
    const char* name;
    float checkSecondsFirst;
    bool lost;
  } cases[] = {
      {"during the check", 1, true},
      {"after the win", Game::CHECK_TIME + 0.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LevelHarness level;
    Game* game = BeginWithDisplay(level, "PopCorn_1");
    ASSERT_NE(game, nullptr);
    game->listLine[0]->OnTriggerEnter(LoosePiece("Popcorn_900"));
    ASSERT_TRUE(game->StartCheck);
    game->OnAddPopcorn();
    level.RunFrames(static_cast<int>(c.checkSecondsFirst * kFramesPerSecond));
    for (auto* piece : level.world().FindObjectsOfType<PopCornGame::PopCornItem>())
      piece->sceneObject().GetComponent<engine::physics::Rigidbody>()->SetPosition({0, -10.5f, 0});
    level.RunFrames(1);
    // After the win the game no longer drives its pieces; a late report of one is ignored too.
    game->OnSetLose();
    level.RunFrames(1);
    EXPECT_EQ(game->HasLost(), c.lost);
    EXPECT_EQ(game->HasWon(), !c.lost);
    EXPECT_FALSE(game->StartCheck);
  }
}

TEST(PopCornCheck, WithoutTheDisplayNoCheckStartsAndTheLevelIsNeverWon) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_1");
  ASSERT_NE(game, nullptr);
  game->hud = nullptr;
  game->listLine[0]->OnTriggerEnter(LoosePiece("Popcorn_900"));
  EXPECT_FALSE(game->StartCheck);
  level.RunFrames(5 * kFramesPerSecond);
  EXPECT_FALSE(game->HasEnd());
}

// A retry begins the same level again on the display the first attempt pushed; leaving the level
// takes the display away with it.
TEST(PopCornDisplay, ARetryKeepsTheDisplayAndLeavingTheLevelPopsIt) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDisplay(level, "PopCorn_1");
  ASSERT_NE(game, nullptr);
  UIManager* views = UIManager::Instance();
  ASSERT_NE(views, nullptr);
  const engine::Ref<PopCornGame::HUD> first = game->hud;

  game->EndGame(true);
  EXPECT_FALSE(game->hud);
  game->BeginGame(true);
  ASSERT_TRUE(level.RunUntil([game] { return game->hud != nullptr; }, 60));
  EXPECT_EQ(game->hud.get(), first.get());
  EXPECT_EQ(views->GetActiveView<PopCornGame::HUD>(UILayer::FOREGROUND), first.get());

  game->EndGame(false);
  ASSERT_TRUE(level.RunUntil([views] { return !views->GetActiveView<PopCornGame::HUD>(UILayer::FOREGROUND); }, 120));
}

}  // namespace
