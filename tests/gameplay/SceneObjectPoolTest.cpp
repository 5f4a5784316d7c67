/*
 * Puts a SceneObjectPool through handing out, taking back, trimming and clearing copies of a
 * template. The tests build their pools under the fixture's parent object and follow a copy by its
 * address, by a Ref that goes empty on destruction, and by which of the pool's two groups it is
 * in. Copies come out inactive, so the caller switches them on, and giving one back switches it
 * off again. The last test closes the loop with a particle effect whose callback gives its own
 * copy back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "gameplay/SceneObjectPool.h"
#include "support/LogCapture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Parses the description straight into the template, so no asset file is needed. Ownership is
// shared, which lets the fixture's single bullet template serve two pools in one test.
std::shared_ptr<engine::Template> MakeTemplate(const char* objectJson) {
  auto original = std::make_shared<engine::Template>();
  original->object = engine::Json::parse(objectJson);
  return original;
}

// A bullet as the mini-games pool them: placed away from the origin in its template, so the test
// sees that copies start at the parent's origin instead.
constexpr const char* kBullet = R"({"name": "Bullet", "position": [3, 4, 5], "rotation": [0, 90, 0],
  "components": [{"type": "SpriteRenderer"}]})";

// A short effect: one burst of particles that live 0.25 s.
constexpr const char* kEffect = R"({"name": "Hit", "components": [
  {"type": "ParticleSystem", "fields": {"duration": 0.25, "looping": false, "playOnAwake": false,
    "emissionRate": 0, "startLifetime": [0.25, 0.25], "bursts": [{"time": 0, "count": 3}]}},
  {"type": "ParticleSystemLifeCheck"}]})";

class SceneObjectPoolTest : public ::testing::Test {
 protected:
  // The parent stands off the origin and is turned, so a local position of zero and a world
  // position of zero are different places and a copy placed in the wrong space shows up.
  SceneObjectPoolTest() {
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 45, 0});
  }

  // One frame of a sixtieth of a second; the frame limits in the particle test are worked out from
  // this step.
  void EndFrame() { world.RunFrame(1.0 / 60); }

  // Members are initialised in the order they are declared, so the world exists before parent is
  // created, and it is destroyed after the members below it.
  engine::World world;
  SceneObject& parent = *SceneObject::Create("Game");
  std::shared_ptr<engine::Template> bullet = MakeTemplate(kBullet);
};

TEST_F(SceneObjectPoolTest, HandsOutThePremadeCopyThenGrowsAndKeepsEveryCopyGivenBack) {
  SceneObjectPool pool(bullet, 1, &parent.transform());
  ASSERT_EQ(pool.deactiveGroup().size(), 1u);
  // The address is noted while the copy is still idle, to prove that Get hands out this very
  // object and does not build another.
  SceneObject* premade = pool.deactiveGroup().back().get();

  SceneObject* first = pool.Get();
  EXPECT_EQ(first, premade);
  EXPECT_FALSE(first->activeSelf()) << "the caller activates copies";
  EXPECT_EQ(first->transform().parent(), &parent.transform());
  EXPECT_EQ(first->transform().localPosition(), glm::vec3(0));
  // The world position is computed through the turned parent, so it is compared with a tolerance,
  // unlike the local position above.
  EXPECT_NEAR(glm::distance(first->transform().position(), parent.transform().position()), 0.f, 1e-5f);

  // The only premade copy is out, so this call has to make a new one: the capacity of 1 is no
  // upper limit.
  SceneObject* second = pool.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(pool.activeGroup().size(), 2u);
  EXPECT_TRUE(pool.deactiveGroup().empty());

  first->SetActive(true);
  second->SetActive(true);
  pool.Deactive(first);
  pool.Deactive(second);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(pool.activeGroup().empty());
  // Both copies are kept although the capacity is 1; Deactive does not trim, that is left to
  // CleanUpObjects.
  ASSERT_EQ(pool.deactiveGroup().size(), 2u);
  EXPECT_EQ(pool.Get(), second) << "the idle copies form a stack";
}

TEST_F(SceneObjectPoolTest, CleanUpKeepsAsManyIdleCopiesAsTheCapacityAndDestroysTheRest) {
  SceneObjectPool pool(bullet, 1, &parent.transform());
  // Refs instead of plain pointers, because the test asks later which of these copies still exist.
  std::vector<Ref<SceneObject>> inUse;
  for (int i = 0; i < 3; ++i) {
    inUse.emplace_back(pool.Get());
    inUse.back()->SetActive(true);
  }

  // With three copies in use and a capacity of 1, the third one handed out fills the idle group
  // and the first two are destroyed.
  pool.CleanUpObjects();
  EndFrame();

  EXPECT_TRUE(pool.activeGroup().empty());
  ASSERT_EQ(pool.deactiveGroup().size(), 1u);
  EXPECT_EQ(pool.deactiveGroup().back(), inUse.back()) << "taken back from the last one handed out";
  EXPECT_FALSE(inUse.back()->activeSelf());
  EXPECT_FALSE(inUse[0]);
  EXPECT_FALSE(inUse[1]);
}

TEST_F(SceneObjectPoolTest, AnIdleCopyGivenBackTwiceIsStillHandedOutOnlyOnce) {
  SceneObjectPool pool(bullet, 1, &parent.transform());
  SceneObject* copy = pool.Get();
  pool.Deactive(copy);
  // The copy is already idle here. A second entry for it would let the two Get calls below return
  // the same object.
  pool.Deactive(copy);
  EXPECT_EQ(pool.deactiveGroup().size(), 1u);

  SceneObject* a = pool.Get();
  SceneObject* b = pool.Get();
  EXPECT_NE(a, b) << "two callers must never share one copy";
}

TEST_F(SceneObjectPoolTest, SkipsIdleCopiesThatSomeoneElseDestroyed) {
  SceneObjectPool pool(bullet, 2, &parent.transform());
  std::set<SceneObject*> idle;
  for (const auto& copy : pool.deactiveGroup()) idle.insert(copy.get());
  // The pool is not told about this, so it has to notice by itself that one of its idle copies is
  // gone.
  engine::Destroy(pool.deactiveGroup().back().get());
  EndFrame();

  SceneObject* survivor = pool.Get();
  EXPECT_TRUE(idle.contains(survivor));
  // One of the two premade copies survived and is now in use, so this one must be newly made.
  SceneObject* fresh = pool.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, survivor);
  EXPECT_EQ(pool.activeGroup().size(), 2u);
}

TEST_F(SceneObjectPoolTest, ACopyDestroyedInThisFrameCountsAsGoneAlready) {
  SceneObjectPool pool(bullet, 1, &parent.transform());
  SceneObject* doomed = pool.deactiveGroup().back().get();
  // No frame runs before the next Get, so the pool must already turn down a copy whose destruction
  // has only been requested.
  engine::Destroy(doomed);
  EXPECT_NE(pool.Get(), doomed);
}

TEST_F(SceneObjectPoolTest, TypedGetGivesTheComponentOrReturnsTheCopyWhenItHasNone) {
  SceneObjectPool pool(bullet, 1, &parent.transform());
  EXPECT_NE(pool.Get<engine::SpriteRenderer>(), nullptr);

  // Bullets carry a SpriteRenderer but no life check, so the typed Get fails; the copy it took
  // must not stay behind in the active group.
  SceneObjectPool effects(bullet, 1, &parent.transform());
  EXPECT_EQ(effects.Get<ParticleSystemLifeCheck>(), nullptr);
  EXPECT_TRUE(effects.activeGroup().empty());
  EXPECT_EQ(effects.deactiveGroup().size(), 1u);
}

TEST_F(SceneObjectPoolTest, ClearAllDestroysCopiesInUseAndIdle) {
  SceneObjectPool pool(bullet, 2, &parent.transform());
  Ref<SceneObject> inUse(pool.Get());
  Ref<SceneObject> idle(pool.deactiveGroup().back().get());
  pool.ClearAll();
  EndFrame();
  EXPECT_FALSE(inUse);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(pool.activeGroup().empty());
  EXPECT_TRUE(pool.deactiveGroup().empty());
}

TEST_F(SceneObjectPoolTest, WithoutATemplateNothingIsMadeAndTheReasonIsLogged) {
  // Capturing starts before the pool is built, so an error counts whether the constructor or Get
  // logs it.
  testing_support::LogCapture log;
  SceneObjectPool pool(nullptr, 1, &parent.transform());
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_TRUE(pool.activeGroup().empty());
  ASSERT_FALSE(log.entries.empty());
  EXPECT_EQ(log.entries.front().severity, engine::LogSeverity::Error);
}

// The way mini-games pool their effects: the life check hands the copy back when its particles
// are gone, on the game's own clock.
TEST_F(SceneObjectPoolTest, APooledEffectGoesBackOnceItsParticlesHaveDied) {
  SceneObjectPool pool(MakeTemplate(kEffect), 1, &parent.transform());
  ParticleSystemLifeCheck* effect = pool.Get<ParticleSystemLifeCheck>();
  ASSERT_NE(effect, nullptr);
  effect->sceneObject().SetActive(true);
  int calls = 0;
  // Both captures are by reference: pool and calls are locals that outlive the frames run below.
  // The callback is set before Play, so the end of the effect cannot be missed.
  effect->ItemStoppedCallback = [&](SceneObject* object) {
    ++calls;
    pool.Deactive(object);
  };
  effect->Play();

  int framesAlive = 0;
  // The limit of 120 frames, two seconds, turns a callback that never comes into a failed check
  // instead of an endless loop.
  while (calls == 0 && framesAlive < 120) {
    EndFrame();
    ++framesAlive;
  }
  EXPECT_EQ(calls, 1);
  // 0.25 s at 60 frames a second is 15 frames; the upper limit of 20 leaves five frames for the
  // end to be noticed.
  EXPECT_GE(framesAlive, 15) << "the particles live a quarter of a second";
  EXPECT_LE(framesAlive, 20);
  EXPECT_FALSE(effect->sceneObject().activeSelf());
  EXPECT_EQ(pool.deactiveGroup().size(), 1u);
  EXPECT_FALSE(effect->ItemStoppedCallback) << "each callback reports once";

  // The copy is switched on again without Play or a new callback. Thirty frames are twice the
  // particles' life, enough for a wrong second report to show.
  effect->sceneObject().SetActive(true);
  for (int i = 0; i < 30; ++i) EndFrame();
  EXPECT_EQ(calls, 1);
}

}  // namespace
