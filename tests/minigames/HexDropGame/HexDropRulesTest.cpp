// The rules of the hexagon drop on the shipped levels, with their real stacks, pad, pit and
// partner: colours follow the stack, bodies arrive in their order, a tap blows one block away, the
// win waits for the hexagon to rest on the target, and the dead zone loses even after a target
// was touched on the way down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/SoundIDs.h"
#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/CharacterModel.h"
#include "minigames/HexDropGame/Game.h"
#include "minigames/HexDropGame/ItemBlock.h"
#include "minigames/HexDropGame/ItemHexagon.h"
#include "minigames/HexDropGame/Partner.h"
#include "support/LevelHarness.h"

namespace {

using engine::physics::Rigidbody;
using HexDropGame::Game;
using HexDropGame::ItemBlock;
using HexDropGame::ItemHexagon;
namespace Constraints = engine::physics::RigidbodyConstraints;

constexpr int kFramesPerSecond = 60;

// The level begun and run for settleFrames; none when it does not load (the test says why).
Game* BeginHexDrop(testing_support::LevelHarness& harness, const std::string& level, int settleFrames = 0) {
  if (!harness.Load(level)) return nullptr;
  harness.Begin();
  Game* game = harness.world().FindObjectOfType<Game>();
  EXPECT_NE(game, nullptr);
  harness.RunFrames(settleFrames);
  return game;
}

// Long enough for the stack and the hexagon to have their bodies and settle.
constexpr int kSettled = 20;

ItemBlock* BlockNamed(Game& game, const std::string& name) {
  for (const auto& piece : game._listObj)
    if (piece && piece->name() == name) return piece->GetComponent<ItemBlock>();
  return nullptr;
}

ItemHexagon& HexagonOf(Game& game) { return *game._objHex->GetComponent<ItemHexagon>(); }

// How many effect players are sounding one of the sounds from `from` to `to`.
int SoundsPlaying(SoundIDs from, SoundIDs to) {
  SoundSystem* sound = SoundSystem::Instance();
  if (!sound) return 0;
  int playing = 0;
  for (const auto& player : sound->sfxPool) {
    if (!player || !player->isPlaying()) continue;
    for (int id = static_cast<int>(from); id <= static_cast<int>(to); ++id)
      if (player->clip() && player->clip() == sound->clips[static_cast<size_t>(id)]) ++playing;
  }
  return playing;
}

std::vector<engine::SceneObject*> Bursts(testing_support::LevelHarness& harness) {
  std::vector<engine::SceneObject*> bursts;
  for (engine::ParticleSystem* effect : harness.world().FindObjectsOfType<engine::ParticleSystem>())
    if (effect->sceneObject().name().starts_with("Burst")) bursts.push_back(&effect->sceneObject());
  return bursts;
}

bool PartnerIs(const Game& game, const char* state) {
  return game.partner->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool Looks(const Game& game, FaceID face) {
  const CharacterModel& model = *game.partner->characterHandler;
  return model.materials.at(CharacterModel::FACE_INDEX) == model.faceMaterials.at(static_cast<size_t>(face));
}

TEST(HexDropStack, EightBlocksTakeThreeColoursInStackOrder) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_3");
  ASSERT_NE(game, nullptr);
  level.RunFrames(1);
  ASSERT_EQ(game->_listObj.size(), 8u);
  const std::vector<int> expected = {0, 1, 2, 0, 1, 2, 0, 1};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(game->_listObj[i]->name());
    ItemBlock* block = game->_listObj[i]->GetComponent<ItemBlock>();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->listColor.size(), 3u);
    EXPECT_EQ(block->colorID, expected[i]);
    EXPECT_TRUE(block->isSetup);
    const engine::Color shown = block->sceneObject().GetComponent<engine::Renderer>()->material()->color();
    EXPECT_EQ(shown, block->listColor[static_cast<size_t>(expected[i])]);
  }
}

TEST(HexDropStack, BlocksFallFirstAndTheHexagonJoinsATenthOfASecondLaterInItsPlane) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_1");
  ASSERT_NE(game, nullptr);
  level.RunFrames(1);
  for (const auto& piece : game->_listObj) {
    const Rigidbody* body = piece->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr) << piece->name();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_FLOAT_EQ(body->mass(), 1);
  }
  EXPECT_EQ(game->_objHex->GetComponent<Rigidbody>(), nullptr) << "the hexagon waits for the stack to settle";
  EXPECT_FALSE(game->_rid);

  level.RunFrames(kFramesPerSecond / 10 + 1);
  Rigidbody* hexagon = game->_objHex->GetComponent<Rigidbody>();
  ASSERT_NE(hexagon, nullptr);
  EXPECT_EQ(game->_rid.get(), hexagon);
  EXPECT_EQ(hexagon->constraints(),
            Constraints::FreezePositionZ | Constraints::FreezeRotationX | Constraints::FreezeRotationY);
}

TEST(HexDropTaps, ATappedBlockBurstsWithAKnockAndIsGoneAndThePartnerWaves) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_1", kSettled);
  ASSERT_NE(game, nullptr);
  const engine::Ref<ItemBlock> block = BlockNamed(*game, "Block3");
  ASSERT_TRUE(block);
  level.PlayScriptText(R"([{"frame": 1, "id": 0, "drag": [{"object": "Stack/Block3"}], "every": 2}])");
  // Taps arrive before the frame's updates, so the game's next update, which discards the block,
  // runs in the frame of the tap.
  ASSERT_TRUE(level.RunUntil([&] { return !Bursts(level).empty(); }, 10)) << "the tap did not reach the block";
  EXPECT_FALSE(block);
  ASSERT_EQ(Bursts(level).size(), 1u);
  EXPECT_EQ(Bursts(level)[0]->scene(), game->sceneObject().scene()) << "the burst must go with the level";
  EXPECT_EQ(SoundsPlaying(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3), 1);
  EXPECT_EQ(SoundsPlaying(SoundIDs::SFX_GIRL_HAPPY_OOH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4), 1);
  EXPECT_EQ(game->_listObj.size(), 3u) << "the stack's list keeps its order; the gone block reads as none";
  level.RunFrames(10);
  EXPECT_TRUE(PartnerIs(*game, "Wave"));
  EXPECT_EQ(Bursts(level).size(), 1u);
  level.RunFrames(kFramesPerSecond - 10);
  EXPECT_TRUE(Bursts(level).empty()) << "the burst is cleared after a second";
}

// A block answers one tap, and only while its game runs.
TEST(HexDropTaps, TapsThatFindNoRunningGameOrAGoneBlockChangeNothing) {
  const struct Case {
    const char* name;
    int taps;
    bool endTheGameFirst;
    size_t bursts;
    bool removed;
  } cases[] = {
      {"one tap", 1, false, 1, true},
      {"a second tap before the block is discarded", 2, false, 1, true},
      {"a tap after the game has ended", 1, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LevelHarness level;
    Game* game = BeginHexDrop(level, "HexDrop_1", kSettled);
    ASSERT_NE(game, nullptr);
    const engine::Ref<ItemBlock> block = BlockNamed(*game, "Block1");
    ASSERT_TRUE(block);
    if (c.endTheGameFirst) game->TriggerLose();
    for (int tap = 0; tap < c.taps; ++tap) block->OnClickMe();
    EXPECT_EQ(Bursts(level).size(), c.bursts);
    EXPECT_EQ(SoundsPlaying(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3), static_cast<int>(c.bursts));
    level.RunFrames(2);
    EXPECT_EQ(!block, c.removed);
  }
}

TEST(HexDropWin, TheWinWaitsForTheHexagonToRestOnThePadThenASecondOfCheering) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_1");
  ASSERT_NE(game, nullptr);
  level.PlayScript(testing_support::SolutionScriptPath("HexDrop_1"));
  ItemHexagon& hexagon = HexagonOf(*game);

  ASSERT_TRUE(level.RunUntil([&] { return hexagon.startCount; }, 20 * kFramesPerSecond)) << "never reached the pad";
  const uint64_t touched = level.framesSinceBegin();
  EXPECT_GT(glm::length(game->_rid->velocity()), Game::REST_SPEED) << "the pad is touched at speed";

  ASSERT_TRUE(level.RunUntil([&] { return Looks(*game, FaceID::HAPPY); }, 10 * kFramesPerSecond));
  const uint64_t cheered = level.framesSinceBegin();
  EXPECT_GT(cheered, touched + kFramesPerSecond / 10) << "the cheer came before the hexagon stopped";
  EXPECT_LE(glm::length(game->_rid->velocity()), 2 * Game::REST_SPEED);
  EXPECT_FALSE(game->HasEnd());
  level.RunFrames(10);
  EXPECT_TRUE(PartnerIs(*game, "Win"));
  EXPECT_GT(game->partner->pHeart->particleCount(), 0);

  ASSERT_TRUE(level.RunUntilEnd());
  EXPECT_TRUE(game->HasWon());
  EXPECT_GE(level.framesSinceBegin(), cheered + kFramesPerSecond - 1);
}

engine::SceneObject* GroundPiece(testing_support::LevelHarness& harness, const std::string& name) {
  for (engine::physics::BoxCollider* box : harness.world().FindObjectsOfType<engine::physics::BoxCollider>())
    if (box->sceneObject().name() == name) return &box->sceneObject();
  return nullptr;
}

TEST(HexDropWin, SeveralTargetContactsStartOneCheck) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_1", kSettled);
  ASSERT_NE(game, nullptr);
  engine::physics::Collision pad;
  pad.sceneObject = GroundPiece(level, "WinPad");
  ASSERT_NE(pad.sceneObject, nullptr);
  // The hexagon rests on its stack while three reports of the pad arrive at once.
  for (int contact = 0; contact < 3; ++contact) HexagonOf(*game).OnCollisionEnter(pad);

  ASSERT_TRUE(level.RunUntil([&] { return PartnerIs(*game, "Win"); }, kFramesPerSecond));
  level.RunFrames(2);
  EXPECT_EQ(SoundsPlaying(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_AH_2), 1);
  const int oneBurstOfHearts = game->partner->pHeart->particleCount();
  EXPECT_GT(oneBurstOfHearts, 0);
  ASSERT_TRUE(level.RunUntilEnd(2 * kFramesPerSecond));
  EXPECT_TRUE(game->HasWon());
}

TEST(HexDropLose, TouchingATargetOnTheWayDownStillLosesInTheDeadZone) {
  testing_support::LevelHarness level;
  Game* game = BeginHexDrop(level, "HexDrop_2");
  ASSERT_NE(game, nullptr);
  // A small target that sticks out of the pit wall, in the path of the hexagon as it tips off
  // the trap block: it is clipped at speed, on the way to the spikes.
  engine::SceneObject* bump = level.world().NewObject(*game->sceneObject().scene(), "WinBump");
  bump->transform().SetPosition({-1.9f, -4.5f, 0});
  bump->AddComponent<engine::physics::BoxCollider>()->SetSize({0.6f, 0.6f, 2});
  level.PlayScript(testing_support::LosingScriptPath("HexDrop_2"));
  ItemHexagon& hexagon = HexagonOf(*game);

  ASSERT_TRUE(level.RunUntilEnd());
  ASSERT_TRUE(hexagon.startCount) << "the fall missed the target";
  EXPECT_TRUE(game->isStartCountTime);
  EXPECT_TRUE(game->HasLost());
  EXPECT_TRUE(Looks(*game, FaceID::SAD));

  // The check the target started stops: no cheer, and the loss stands.
  level.RunFrames(3 * kFramesPerSecond);
  EXPECT_TRUE(game->HasLost());
  EXPECT_EQ(game->partner->pHeart->particleCount(), 0);
  EXPECT_TRUE(PartnerIs(*game, "Lose"));
}

// The partner's voice is picked by the cast model under her or him: a woman's in the first level,
// a man's in the second.
TEST(HexDropPartner, VoicesFollowTheCastModel) {
  struct Voice {
    SoundIDs from, to;
  };
  const struct Case {
    const char* level;
    bool male;
    Voice wave, win, lose;
  } cases[] = {
      {"HexDrop_1",
       false,
       {SoundIDs::SFX_GIRL_HAPPY_OOH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4},
       {SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_AH_2},
       {SoundIDs::SFX_GIRL_NO, SoundIDs::SFX_GIRL_NO}},
      {"HexDrop_2",
       true,
       {SoundIDs::SFX_MAN_WOO, SoundIDs::SFX_MAN_WOO_HOO},
       {SoundIDs::SFX_MAN_HAPPY_1, SoundIDs::SFX_MAN_HAPPY_1},
       {SoundIDs::SFX_MAN_SAD_1, SoundIDs::SFX_MAN_SAD_2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    testing_support::LevelHarness level;
    Game* game = BeginHexDrop(level, c.level, kSettled);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->partner->characterHandler) << "the model is found under the animator";
    EXPECT_EQ(game->partner->characterHandler->IsMaleCharacter, c.male);
    game->partner->TriggerWave();
    EXPECT_EQ(SoundsPlaying(c.wave.from, c.wave.to), 1);
    game->partner->TriggerWin();
    EXPECT_EQ(SoundsPlaying(c.win.from, c.win.to), 1);
    game->partner->TriggerLose();
    EXPECT_EQ(SoundsPlaying(c.lose.from, c.lose.to), 1);
  }
}

}  // namespace
