// The rules of the reverse line knight: digits drawn in the drawing area call zombies out of their
// portals, portals recharge, the soldier shoots the oldest zombie first, and the level is won only
// once a zombie's attack has landed and the soldier's fall has played.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CoreSystems.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "minigames/ReverseLKGame/Game.h"
#include "minigames/ReverseLKGame/Portal.h"
#include "minigames/ReverseLKGame/Solider.h"
#include "minigames/ReverseLKGame/Zombie.h"
#include "support/NetworkFrames.h"
#include "support/Succeeded.h"
#include "support/TempFolder.h"
#include "tools/recognizergen/DigitStrokes.h"

namespace {

using ReverseLKGame::Game;
using ReverseLKGame::Portal;
using ReverseLKGame::Solider;
using ReverseLKGame::Zombie;

// The soldier in the middle, three portals around him and the drawing area; ids tie the fields.
constexpr const char* kLevel = R"([
  {"id": 1, "name": "Game", "components": [{"type": "ReverseLKGame.Game", "id": 2, "fields": {
    "solider": 12, "zombieSpeed": 4, "deadRange": 1.5, "TouchZone": 30, "PortalsParent": 20}}]},
  {"id": 10, "name": "Solider", "components": [
    {"type": "SoliderAnimationCatcher", "id": 11},
    {"type": "ReverseLKGame.Solider", "id": 12, "fields": {"animationEventCatcher": 11, "shootTimer": 1}}]},
  {"id": 20, "name": "Portals", "children": [
    {"name": "Portal0", "position": [-6, 0, 6], "components": [{"type": "ReverseLKGame.Portal"}]},
    {"name": "Portal1", "position": [0, 0, 9], "components": [{"type": "ReverseLKGame.Portal"}]},
    {"name": "Portal2", "position": [6, 0, 6], "components": [{"type": "ReverseLKGame.Portal"}]}]},
  {"id": 30, "name": "TouchZone", "position": [0, 0, -3]}
])";

// The ids tie the zombie's fields to its own parts: 1 is its event catcher, 2 the Chest child one
// unit above its root.
constexpr const char* kZombie = R"({"name": "Zombie", "components": [
  {"type": "ZombieAnimationCatcher", "id": 1},
  {"type": "ReverseLKGame.Zombie", "fields": {"animatorEventCatcher": 1, "fxPoint": 2}}],
  "children": [{"id": 2, "name": "Chest", "position": [0, 1, 0]}]})";
constexpr const char* kBullet = R"({"name": "Bullet", "components": [{"type": "ReverseLKGame.Bullet"}]})";
// The effect lasts 0.1 s, does not loop and does not play on awake, so it has to be started by
// whoever spawns it.
constexpr const char* kHit = R"({"name": "Hit", "components": [
  {"type": "ParticleSystem", "fields": {"duration": 0.1, "looping": false, "playOnAwake": false}},
  {"type": "ParticleSystemLifeCheck"}]})";

// Wraps parsed JSON as a template held in memory, so the prefabs need no asset files. Malformed
// JSON throws here.
std::shared_ptr<engine::Template> TemplateOf(const char* json) {
  auto original = std::make_shared<engine::Template>();
  original->object = engine::Json::parse(json);
  return original;
}

// The fixture level, begun, with its digit templates loaded.
class ReverseLKLevel {
 public:
  // The order matters: the application is configured before the core systems start, and those run
  // before the game asks for its digit templates.
  ReverseLKLevel() {
    engine::CommandLine options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.assetsDir = OSTRAK_ASSETS_DIR;
    EXPECT_TRUE(testing_support::Succeeded(engine::Application::Configure(options, OSTRAK_ASSETS_DIR)));
    // The digit templates come from the packaged folder, read through web requests.
    coreSystems = engine::StartCoreSystems(world);
    engine::Scene& scene = world.CreateScene("ReverseLK");
    world.SetActiveScene(&scene);
    engine::BuildObjects(scene, engine::Json::parse(kLevel), nullptr, "reverse line knight fixture");
    game = world.FindObjectOfType<Game>();
    // Leaves game null and loaded false, which the tests check before they draw anything.
    if (!game) return;
    // The prefabs are set by hand because the level's JSON names none; they must be in place
    // before the first frame and before any digit calls a zombie.
    game->zombiePrefab = TemplateOf(kZombie);
    game->bulletPrefab = TemplateOf(kBullet);
    game->hitFXPrefab = TemplateOf(kHit);
    // The first frame starts every component, as a loaded level's first frame does; then it begins.
    world.RunFrame(1.0 / 60);
    game->BeginGame(false);
    // The templates arrive over an unknown number of frames, so the wait is bounded by ten seconds
    // of time and its result kept in loaded.
    loaded = testing_support::RunFramesUntil(
        world, [this] { return game->isGestureDataLoaded; }, std::chrono::seconds(10));
  }
  // The core systems go while the world they were started with still exists. The data folder is
  // declared first, so it is removed last.
  ~ReverseLKLevel() { coreSystems.reset(); }

  // A finger drawing in the drawing area, one point a frame.
  void Draw(int digit) { DrawStroke(RecognizerGen::DigitStroke(digit, {0.08f, 0.95f, 1.5f, 7, 77})); }
  // Calls the game's pointer handlers directly and runs no frame between them, so the outcome can
  // be checked before any zombie moves or portal recharges. The stroke must hold at least one
  // point.
  void DrawStroke(const std::vector<glm::vec2>& stroke) {
    engine::PointerEventData touch;
    // Scales the stroke by 0.02 and places it in the zone's own frame: (50, 75) becomes (1, 1.5)
    // there, which is (1, 1.5, -3) in the world.
    const auto inTouchZone = [this](glm::vec2 point) {
      return game->TouchZone->TransformPoint(glm::vec3(point * 0.02f, 0));
    };
    // The first point travels as the press and later ones as the current hit. A stroke of one
    // point skips the loop and is a plain tap.
    touch.pointerPressRaycast.worldPosition = inTouchZone(stroke.front());
    game->OnPointerDown(touch);
    for (size_t i = 1; i < stroke.size(); ++i) {
      touch.pointerCurrentRaycast.worldPosition = inTouchZone(stroke[i]);
      game->OnDrag(touch);
    }
    game->OnPointerUp(touch);
  }
  void RunSeconds(float seconds) {
    // The fraction of a frame is cut off: 0.5 s runs 30 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) world.RunFrame(1.0 / 60);
  }
  // Zombies back in the pool are inactive and left out. The list keeps the order of gameItems,
  // which the tests read as the order of release, taking back() for the newest.
  std::vector<Zombie*> ZombiesOut() const {
    std::vector<Zombie*> out;
    for (const auto& item : game->gameItems)
      if (auto* zombie = dynamic_cast<Zombie*>(item.get()); zombie && zombie->sceneObject().activeSelf())
        out.push_back(zombie);
    return out;
  }
  Solider& TheSolider() const { return *game->solider; }

  testing_support::TempFolder data;
  engine::World world;
  std::unique_ptr<engine::EngineSystem> coreSystems;
  Game* game = nullptr;
  bool loaded = false;
};

class ReverseLKRules : public ::testing::Test {
 protected:
  void SetUp() override {
    level = std::make_unique<ReverseLKLevel>();
    // game is checked first, since loaded is also false without one. A fatal failure here keeps
    // the test body from running.
    ASSERT_TRUE(level->game);
    ASSERT_TRUE(level->loaded) << "the digit templates never arrived";
  }

  std::unique_ptr<ReverseLKLevel> level;
};

TEST_F(ReverseLKRules, ADrawnDigitCallsAZombieOutOfThatPortal) {
  level->Draw(2);
  const std::vector<Zombie*> out = level->ZombiesOut();
  ASSERT_EQ(out.size(), 1u);
  // Exact equality holds because no frame has run since the digit was drawn.
  EXPECT_EQ(out[0]->transform().position(), level->game->portals[2]->transform().position());
  EXPECT_EQ(out[0]->state, Zombie::STATE::APPEAR);
  EXPECT_FALSE(level->game->portals[2]->IsReady());
  EXPECT_TRUE(level->game->portals[1]->IsReady());
}

TEST_F(ReverseLKRules, APortalIgnoresItsDigitWhileItRecharges) {
  level->Draw(1);
  level->RunSeconds(0.5f);
  // Half a second in, the portal is still recharging, so this digit adds no zombie. After 0.6 s
  // more, 1.1 s in all, it is ready again.
  level->Draw(1);
  EXPECT_EQ(level->ZombiesOut().size(), 1u);
  level->RunSeconds(0.6f);
  EXPECT_TRUE(level->game->portals[1]->IsReady());
  level->Draw(1);
  // The first zombie still counts: the test raises no throw event, so nothing has shot it.
  EXPECT_EQ(level->ZombiesOut().size(), 2u);
}

TEST(ReverseLKStrokes, ShortOrUnknownStrokesCountAsTheirPortalNumber) {
  const struct Case {
    const char* name;
    std::vector<glm::vec2> stroke;
    size_t zombies;
    int portalUsed;
  } cases[] = {
      {"a tap is portal 0", {{0, 0}}, 1, 0},
      {"ten points are too few to read: portal 0", std::vector<glm::vec2>(10, glm::vec2(5, 5)), 1, 0},
      {"a 7 names no portal of three", RecognizerGen::DigitStroke(7, {}), 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own level, so a portal used by one case is not still recharging in the
    // next.
    ReverseLKLevel fresh;
    ASSERT_TRUE(fresh.loaded);
    fresh.DrawStroke(c.stroke);
    EXPECT_EQ(fresh.ZombiesOut().size(), c.zombies);
    // Only the used portal may be recharging. With portalUsed at -1 no index matches, so all three
    // must be ready.
    for (int portal = 0; portal < 3; ++portal)
      EXPECT_EQ(fresh.game->portals[static_cast<size_t>(portal)]->IsReady(), portal != c.portalUsed) << portal;
  }
}

TEST_F(ReverseLKRules, TheSoliderShootsTheZombiesInTheOrderTheyCameOut) {
  // Portals 0 and 2 are equally far from the soldier, so distance cannot settle whom he shoots
  // first; only the order of release differs.
  level->Draw(0);
  level->Draw(2);
  const std::vector<Zombie*> out = level->ZombiesOut();
  ASSERT_EQ(out.size(), 2u);
  // The fixture's soldier has no clips: the test throws when he has aimed, as his shoot clip would.
  std::vector<Zombie*> shot;
  for (int frame = 0; frame < 300 && shot.size() < 2; ++frame) {
    level->world.RunFrame(1.0 / 60);
    Zombie* aimed = level->TheSolider().target.get();
    // A target stays set over several frames while the bullet flies, so a zombie is recorded and
    // thrown at only when it differs from the last one.
    if (aimed && (shot.empty() || shot.back() != aimed)) {
      shot.push_back(aimed);
      level->TheSolider().animationEventCatcher->OnThrowEvent();
    }
  }
  EXPECT_EQ(shot, out);
}

TEST_F(ReverseLKRules, AShotZombieDiesAndDissolvesBackIntoThePool) {
  level->Draw(1);
  level->RunSeconds(1.05f);  // the soldier's timer runs out and he aims
  ASSERT_TRUE(level->TheSolider().target);
  // Kept before the throw, because the soldier's target is cleared once the bullet has hit.
  Zombie* zombie = level->TheSolider().target.get();
  level->TheSolider().animationEventCatcher->OnThrowEvent();
  level->RunSeconds(0.2f);  // the bullet flies 0.15 s
  EXPECT_EQ(zombie->state, Zombie::STATE::DEAD);
  EXPECT_FALSE(level->TheSolider().target);
  // The fixture's zombie has no clips, so the test raises the end of its death itself; only then
  // does it start to dissolve.
  zombie->animatorEventCatcher->OnDeadEndEvent();
  EXPECT_EQ(zombie->state, Zombie::STATE::DISAPPEAR);
  level->RunSeconds(0.55f);
  EXPECT_EQ(zombie->state, Zombie::STATE::NONE);
  // The pooled zombie is switched off rather than destroyed, so the pointer can still be read
  // here.
  EXPECT_FALSE(zombie->sceneObject().activeSelf());
  EXPECT_TRUE(level->ZombiesOut().empty());
}

TEST_F(ReverseLKRules, TheLevelIsWonOnlyWhenTheSoliderHasFallen) {
  level->Draw(1);
  Zombie* zombie = level->ZombiesOut().at(0);
  // Nobody shoots: the zombie appears, walks in and attacks when in range.
  level->TheSolider().animationEventCatcher->ThrowEvent = nullptr;
  ASSERT_TRUE(testing_support::RunFramesUntil(
      level->world, [&] { return zombie->state == Zombie::STATE::ATTACK; }, std::chrono::seconds(10)));
  // The level's deadRange of 1.5, with one frame's walk at speed 4 (4 / 60, about 0.07) as slack.
  EXPECT_LE(glm::distance(zombie->transform().position(), level->TheSolider().transform().position()),
            1.5f + 4.0f / 60);
  // A second zombie must be out before the hit lands, to show that those still waiting go to WIN
  // as well.
  level->Draw(0);
  Zombie* waiting = level->ZombiesOut().back();
  // The hit kills the soldier and moves the game to RESULT, but the level has not ended: that
  // waits for the end of his fall, raised below.
  zombie->animatorEventCatcher->OnAttackHitEvent();
  EXPECT_EQ(level->game->state, Game::STATE::RESULT);
  EXPECT_TRUE(level->TheSolider().IsDead());
  EXPECT_EQ(waiting->state, Zombie::STATE::WIN);
  EXPECT_FALSE(level->game->HasEnd());
  level->TheSolider().animationEventCatcher->OnDeadEndEvent();
  EXPECT_TRUE(level->game->HasWon());
}

}  // namespace
