// Bombs and gravity: what sets a bomb off and whether that loses the level, how hard its blast
// throws the bodies around it, and the level's strong gravity given back when it ends.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "PullRulesFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/PullGame/BombItem.h"
#include "minigames/PullGame/CandyItem.h"

namespace {

using nlohmann::ordered_json;
using pull_testing::CandyAt;
using pull_testing::FloorAt;
using pull_testing::PullRulesLevel;
using PullGame::BombItem;

ordered_json BombAt(const std::string& name, float x, float y) {
  return {{"name", name}, {"template", "Resources/Pull/Pieces/Bomb.json"}, {"position", {x, y, 0}}};
}

// A weightless ball that only the blast moves.
ordered_json ProbeAt(const std::string& name, glm::vec3 at, float mass) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components",
           {{{"type", "Rigidbody"}, {"fields", {{"mass", mass}, {"useGravity", false}}}},
            {{"type", "SphereCollider"}, {"fields", {{"radius", 0.25}}}}}}};
}

TEST(PullBombBlast, ThrowsEachBodyAsTheExplosionFormulaSays) {
  const struct Probe {
    const char* name;
    glm::vec3 at;
    float mass;
  } probes[] = {
      {"Near", {2, 0, 0}, 1}, {"Above", {0, 4, 0}, 2}, {"Aslant", {-4, 3, 0}, 1}, {"Beyond", {7.5f, 0, 0}, 1}};
  ordered_json objects = ordered_json::array();
  // The bomb hangs still: nothing but the blast may move anything.
  objects.push_back(BombAt("Bomb", 0, 0));
  objects.back()["components"] = {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}}};
  for (const Probe& probe : probes) objects.push_back(ProbeAt(probe.name, probe.at, probe.mass));
  PullRulesLevel level(objects);
  level.Begin();
  auto* bomb = level.Get<BombItem>("Bomb");
  ASSERT_NE(bomb, nullptr);
  bomb->OnExplode(false);
  // The force acts over one physics step of 0.02 s; two frames hold at least one step.
  level.RunFrames(2);
  constexpr float kStep = 0.02f;
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.name);
    const float distance = glm::length(probe.at);
    const float force = distance > bomb->radius ? 0 : bomb->power * (1 - distance / bomb->radius);
    // Thrown away from a point the upward modifier (3) puts below the bomb.
    const glm::vec3 direction = glm::normalize(probe.at + glm::vec3(0, BombItem::UPWARDS_MODIFIER, 0));
    const glm::vec3 expected = direction * force * kStep / probe.mass;
    const glm::vec3 velocity = level.Get<engine::physics::Rigidbody>(probe.name)->velocity();
    EXPECT_NEAR(velocity.x, expected.x, 0.05f);
    EXPECT_NEAR(velocity.y, expected.y, 0.05f);
    EXPECT_NEAR(velocity.z, 0, 1e-4f);
  }
}

TEST(PullBombContacts, WhatABombTouchesDecidesWhetherTheLevelIsLost) {
  const struct Case {
    const char* name;
    ordered_json below;  // what the bomb falls onto
    bool lost;
  } cases[] = {
      {"on a candy: it explodes, the candy goes and the level is lost", CandyAt("Candy", 0, 0.35f, true, 2), true},
      {"on another bomb: both explode and the level goes on", BombAt("Other Bomb", 0, 0.45f), false},
      {"into the cup: it explodes and the level goes on",
       {{"name", "Cup"},
        {"layer", "Item"},
        {"position", {0, 0.5f, 0}},
        {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {2, 1, 2}}}}}}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PullRulesLevel level(ordered_json::array({FloorAt(0), c.below, BombAt("Bomb", 0, 2.5f)}));
    level.Begin();
    auto* bomb = level.Get<BombItem>("Bomb");
    auto* other = level.Get<BombItem>("Other Bomb");
    ASSERT_TRUE(level.RunFramesUntil([&] { return bomb->willexplode; }, 120)) << "the bomb never went off";
    if (other) {
      EXPECT_TRUE(other->willexplode);
    }
    level.RunSeconds(0.5f);
    EXPECT_EQ(level.game().HasLost(), c.lost);
    EXPECT_EQ(level.Find("Bomb"), nullptr) << "an exploded bomb goes";
    EXPECT_EQ(level.Find("Candy"), nullptr) << "a candy the bomb touched shrinks away";
  }
}

TEST(PullGravity, TheLevelsGravityIsGivenBackWhenItEnds) {
  const struct Case {
    const char* name;
    int outcome;  // 0 none, 1 won, 2 lost
  } cases[] = {{"won", 1}, {"lost", 2}, {"left unfinished", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PullRulesLevel level(ordered_json::array());
    const glm::vec3 before{0, -9.81f, 0};
    engine::physics::Physics::SetGravity(before);
    level.Begin();
    EXPECT_EQ(engine::physics::Physics::gravity(), glm::vec3(0, -15, 0));
    if (c.outcome == 1) level.game().OnScore(1);
    if (c.outcome == 2) level.game().SetLose();
    level.game().EndGame(false);
    EXPECT_EQ(engine::physics::Physics::gravity(), before);
  }
}

}  // namespace
