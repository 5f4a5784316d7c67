/*
 * Checks the level framework through a minimal Game and GameItem whose hooks record their calls.
 * Items write "name.hook" into one list shared by the whole program, while the game keeps the
 * times it was handed and counts its cleanups. A test drives whole world frames or calls the
 * game's hooks directly, then compares the recorded calls and the game's item list with the
 * expected ones. The fixture empties the shared list before each test, and its Begin helper does
 * so again after starting the level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

// A mini-game as every level declares one: one Game and one GameItem on the framework.
namespace FrameworkTest {

// The list is built on first use and outlives each test, so it must be cleared between them.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class GameItem;

class Game : public BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  int cleanups = 0;
  std::vector<float> updateTimes, fixedTimes, lateTimes;
  std::function<void(Game&)> onUpdate;

  void UpdateGame(float dt) override {
    // Recorded before the base runs its pass, so the entry stands even when an item ends the game
    // during that pass.
    updateTimes.push_back(dt);
    ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdateGame(float dt) override {
    fixedTimes.push_back(dt);
    ::BaseGame::Game<Game, GameItem>::FixedUpdateGame(dt);
  }
  void LateUpdateGame(float dt) override {
    lateTimes.push_back(dt);
    ::BaseGame::Game<Game, GameItem>::LateUpdateGame(dt);
  }
  void Cleanup() override {
    ++cleanups;
    ::BaseGame::Game<Game, GameItem>::Cleanup();
  }
};

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 public:
  std::function<void(GameItem&)> onUpdate;

  void BeginGame() override {
    Record("Begin");
    // Beginning is the one hook here that goes on to the base; the others only record, and the
    // update also runs the test's callback.
    BaseGame::GameItem<Game, GameItem>::BeginGame();
  }
  void EndGame() override { Record("End"); }
  void UpdateGame(float) override {
    Record("Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdateGame(float) override { Record("Fixed"); }
  void LateUpdateGame(float) override { Record("Late"); }

 private:
  void Record(const char* call) { Calls().push_back(sceneObject().name() + "." + call); }
};

}  // namespace FrameworkTest

OSTRAK_REGISTER(FrameworkTest::Game, "FrameworkTest.Game") {
  type.Base<::BaseGame::Game<FrameworkTest::Game, FrameworkTest::GameItem>>();
}
OSTRAK_REGISTER(FrameworkTest::GameItem, "FrameworkTest.GameItem") {
  type.Base<BaseGame::GameItem<FrameworkTest::Game, FrameworkTest::GameItem>>();
}

namespace {

using FrameworkTest::Calls;
using FrameworkTest::Game;
using FrameworkTest::GameItem;
using RunState = BaseGame::BaseGame::RunState;
using engine::SceneObject;

constexpr double kFrame = 0.02;  // one physics step per frame

class GameFrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    world.CreateScene("Level");
    game = SceneObject::Create("Game")->AddComponent<Game>();
  }

  GameItem* Item(const std::string& name) { return SceneObject::Create(name)->AddComponent<GameItem>(); }

  // Starts the level as the host does: a first frame, then BeginGame.
  void Begin() {
    // The first frame sets the game to idle whatever state it had, so a BeginGame ahead of it
    // would be undone.
    world.RunFrame(kFrame);
    game->BeginGame(false);
    // Drops the items' Begin entries, so a test sees only what happens after the start.
    Calls().clear();
  }

  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    // An entry whose item has been destroyed is shown as "(gone)" instead of being followed.
    for (const auto& item : game->gameItems) names.push_back(item ? item->sceneObject().name() : "(gone)");
    return names;
  }

  engine::World world;
  Game* game = nullptr;
};

TEST_F(GameFrameworkTest, AGameWaitsIdleUntilBegunAndThenDrivesEveryHook) {
  Item("A");
  game->runState = RunState::LOSE;  // whatever it held, the first frame makes it wait for the host
  world.RunFrame(kFrame);
  EXPECT_EQ(game->runState, RunState::IDLE);
  world.RunFrame(kFrame);
  EXPECT_TRUE(game->updateTimes.empty()) << "no game logic before BeginGame";
  EXPECT_TRUE(game->fixedTimes.empty());
  EXPECT_FLOAT_EQ(game->GetDeltaTime(), static_cast<float>(kFrame)) << "deltaTime is refreshed even while idle";

  game->BeginGame(false);
  EXPECT_EQ(game->runState, RunState::RUNNING);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Begin"}));
  Calls().clear();
  // A frame of 0.025 s has room for one physics step of 0.02 s. The step hook is given the fixed
  // step, the other two the whole frame time.
  world.RunFrame(0.025);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Fixed", "A.Update", "A.Late"}));
  EXPECT_EQ(game->fixedTimes, (std::vector<float>{engine::Time::fixedDeltaTime()}));
  EXPECT_EQ(game->updateTimes, (std::vector<float>{0.025f}));
  EXPECT_EQ(game->lateTimes, (std::vector<float>{0.025f}));
}

// The objects are made in an order unlike the expected one: P1 after Q, and P's own item last. The
// list must follow the hierarchy instead, parent before child before the next root, then the
// second scene. The inactive object is left out.
TEST_F(GameFrameworkTest, BeginGameAddsTheItemsOfTheLoadedScenesInSearchOrder) {
  SceneObject* parent = SceneObject::Create("P");
  Item("Q");
  Item("P1")->transform().SetParent(&parent->transform(), false);
  parent->AddComponent<GameItem>();
  Item("Off")->sceneObject().SetActive(false);
  world.SetActiveScene(&world.CreateScene("Second"));
  Item("R");
  Begin();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"P", "P1", "Q", "R"}));
  for (const auto& item : game->gameItems) EXPECT_EQ(item->game.get(), game);
}

TEST_F(GameFrameworkTest, TheFirstOfWinAndLoseSticksAndOnlyARunningGameEnds) {
  enum class Call { Win, Lose };
  struct Case {
    const char* name;
    bool begin;
    std::vector<Call> calls;
    RunState state;
    int cleanups;
  };
  const Case cases[] = {
      {"win", true, {Call::Win}, RunState::WIN, 1},
      {"lose", true, {Call::Lose}, RunState::LOSE, 1},
      {"win then lose", true, {Call::Win, Call::Lose}, RunState::WIN, 1},
      {"lose then win", true, {Call::Lose, Call::Win}, RunState::LOSE, 1},
      {"win while idle", false, {Call::Win}, RunState::IDLE, 0},
  };
  world.RunFrame(kFrame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One game serves all the cases, so its state and counter are put back before each.
    game->runState = RunState::IDLE;
    game->cleanups = 0;
    if (c.begin) game->BeginGame(false);
    for (const Call call : c.calls) {
      if (call == Call::Win)
        game->SetWin();
      else
        game->SetLose();
    }
    EXPECT_EQ(game->runState, c.state);
    // One cleanup even after two calls shows that the second call is turned away before it does
    // anything; a game that was idle gets none.
    EXPECT_EQ(game->cleanups, c.cleanups);
  }
}

TEST_F(GameFrameworkTest, OnlyWinAndLoseCountAsTheEnd) {
  const struct {
    RunState state;
    bool hasEnd, hasWon, hasLost;
  } cases[] = {
      {RunState::IDLE, false, false, false},
      {RunState::RUNNING, false, false, false},
      {RunState::WIN, true, true, false},
      {RunState::LOSE, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Set directly, without SetWin or SetLose, so the three answers are shown to depend on the
    // state alone.
    game->runState = c.state;
    EXPECT_EQ(game->HasEnd(), c.hasEnd);
    EXPECT_EQ(game->HasWon(), c.hasWon);
    EXPECT_EQ(game->HasLost(), c.hasLost);
  }
}

TEST_F(GameFrameworkTest, AGameThatEndsInItsUpdateGetsNoAfterFrameCall) {
  GameItem* a = Item("A");
  a->onUpdate = [](GameItem& item) { item.SetWin(); };
  Begin();
  world.RunFrame(kFrame);
  // The physics step came before the update that won, so it is listed; the late call of the same
  // frame is not.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Fixed", "A.Update"}));
  EXPECT_TRUE(game->HasWon());
  world.RunFrame(kFrame);
  EXPECT_EQ(game->updateTimes.size(), 1u) << "nothing runs after the end";
}

TEST_F(GameFrameworkTest, TheUpdatePassDiscardsDeletedItemsAndKeepsTheOrderOfTheOthers) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Item(name);
  Begin();
  // Two neighbours are deleted on purpose: a pass that removed one and then stepped on would miss
  // the second.
  game->gameItems[1]->Delete();
  game->gameItems[2]->Delete();
  // Both references are taken before the pass, which shifts the entries of the list.
  engine::Ref<SceneObject> b(&game->gameItems[1]->sceneObject());
  engine::Ref<GameItem> c(game->gameItems[2].get());
  // Called directly, without a world frame, so the discarded C still exists and can be seen to
  // have lost its link to the game.
  game->UpdateGame(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "B.End", "C.End", "D.Update", "E.Update"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "D", "E"}));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->game.get(), nullptr);
  world.RunFrame(kFrame);
  EXPECT_FALSE(b) << "a discarded item's scene object is destroyed";
}

TEST_F(GameFrameworkTest, ItemsChangedDuringThePassTakeEffectAsTheNextPassSees) {
  GameItem* a = Item("A");
  GameItem* b = Item("B");
  GameItem* c = Item("C");
  Item("D");
  Begin();
  GameItem* added = nullptr;
  a->onUpdate = [&](GameItem& self) {
    // Created and added in the middle of the pass: N is begun at once, but has to wait for the
    // next pass for its first update.
    if (!added) added = Item("N");
    self.game->AddObject(added);
  };
  // B flags itself after its turn has come, so it stays listed until the next pass, while C is
  // taken out before its turn and gets neither an update nor an end.
  b->onUpdate = [&](GameItem& self) {
    self.Delete();
    self.game->RemoveObject(c);
  };
  game->UpdateGame(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "N.Begin", "B.Update", "D.Update"}))
      << "the new item is begun at once but not updated; the removed one is skipped";
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "D", "N"}));

  Calls().clear();
  // Keeps A from adding N a second time in the next pass.
  a->onUpdate = nullptr;
  game->UpdateGame(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "B.End", "D.Update", "N.Update"}))
      << "an item deleted during its own update is discarded by the next pass";
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "D", "N"}));
}

TEST_F(GameFrameworkTest, StepAndAfterFrameCallsSkipDeletedItemsButLeaveThemListed) {
  Item("A");
  Item("B")->Delete();
  Begin();
  game->gameItems[1]->Delete();  // BeginGame cleared the flag
  // Both hooks pass over B but leave it in the list, since discarding is the work of the update
  // pass.
  game->FixedUpdateGame(0.02f);
  game->LateUpdateGame(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Fixed", "A.Late"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameFrameworkTest, AGameThatAddsItsOwnItemsBeginsThemWhenAdded) {
  // Has to be set before Begin, because BeginGame is what collects the items.
  game->autoAddItems = false;
  GameItem* a = Item("A");
  Begin();
  EXPECT_TRUE(game->gameItems.empty());
  game->AddObject(a);
  // Adding an item again begins it again but does not list it twice.
  game->AddObject(a);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Begin", "A.Begin"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A"}));
}

TEST_F(GameFrameworkTest, ARemovedItemAnswersThatTheGameHasEndedAndCannotEndIt) {
  GameItem* a = Item("A");
  Begin();
  EXPECT_FALSE(a->HasEnd());
  game->RemoveObject(a);
  EXPECT_TRUE(game->gameItems.empty());
  // Without a game the item answers that it has ended, although the game itself is still running,
  // as the state check below shows.
  EXPECT_TRUE(a->HasEnd());
  a->SetWin();
  a->SetLose();
  EXPECT_EQ(game->runState, RunState::RUNNING);
  EXPECT_TRUE(Calls().empty()) << "removing does not end the item";
  // A destruction would take effect during a frame, so one is run before checking that the item
  // lives on.
  world.RunFrame(kFrame);
  EXPECT_FALSE(a->sceneObject().IsDestroyed());
}

TEST_F(GameFrameworkTest, TheEndDestroysDeletedItemsAndLeavesTheListAlone) {
  Item("A");
  Item("B");
  Begin();
  engine::Ref<SceneObject> b(&game->gameItems[1]->sceneObject());
  game->gameItems[1]->Delete();
  // Losing runs Cleanup, which marks B's object for destruction. Its list entry is still there on
  // the next line, and the object goes in the frame after that.
  game->SetLose();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B"}));
  world.RunFrame(kFrame);
  EXPECT_FALSE(b);
  EXPECT_TRUE(Calls().empty()) << "Cleanup destroys without ending";
}

TEST_F(GameFrameworkTest, AnItemDestroyedBySomethingElseIsDroppedFromTheList) {
  Item("A");
  GameItem* b = Item("B");
  Begin();
  engine::Destroy(&b->sceneObject());
  world.RunFrame(kFrame);  // B goes at the end of this frame
  // B still took part in the frame in which it was destroyed, so those calls are dropped and only
  // the next frame is judged.
  Calls().clear();
  world.RunFrame(kFrame);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Fixed", "A.Update", "A.Late"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A"}));
}

TEST_F(GameFrameworkTest, TheHostsDialogCallbackIsKeptForTheGame) {
  std::string shown;
  game->SetDialogAction([&](const std::string& text) { shown = text; });
  // The game calls the stored callback directly, and the host's function receives the text
  // unchanged.
  game->dialogTriggerAction("Pull the pin!");
  EXPECT_EQ(shown, "Pull the pin!");
}

}  // namespace
