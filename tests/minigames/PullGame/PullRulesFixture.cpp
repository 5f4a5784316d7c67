/*
 * Builds a candy pull level from JSON nodes inside the engine and gives tests a started game to
 * act on. The constructor puts a camera, the game and a backdrop ahead of the caller's objects,
 * builds them all into one scene and runs a frame. Begin must follow before the boxes fill, and
 * Find then searches the root objects kept from construction. CandyAt and FloorAt touch no world:
 * they only make nodes for the constructor's list.
 */
#include "PullRulesFixture.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace pull_testing {

using Json = nlohmann::ordered_json;

PullRulesLevel::PullRulesLevel(const Json& objects, PullGameSettings settings, uint64_t seed)
    : harness_({.seed = seed}) {
  Json nodes = Json::array();
  nodes.push_back({{"name", "Main Camera"},
                   {"position", {0, 0, -10}},
                   {"components",
                    {{{"type", "Camera"},
                      {"fields",
                       {{"main", true},
                        {"orthographic", true},
                        {"orthographicSize", 11.2},
                        {"nearClipPlane", 0.1},
                        {"farClipPlane", 40}}}}}}});
  nodes.push_back({{"name", "Game"},
                   {"components",
                    {{{"type", "PullGame.Game"},
                      {"fields",
                       {{"CompleteScore", settings.completeScore},
                        {"GameType", static_cast<int>(settings.gameType)},
                        {"colorCombine", settings.colorCombine}}}}}}});
  nodes.push_back(
      {{"name", "Backdrop"},
       {"layer", "Background"},
       {"position", {0, 0, 4}},
       {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {30, 40, 0.1}}}}}}}});
  // The caller's nodes come last, so if one shares a name such as "Game" with a fixture node, Find
  // returns the fixture's.
  for (const Json& object : objects) nodes.push_back(object);
  engine::World& world = harness_.world();
  engine::Scene& scene = world.CreateScene("PullRules");
  for (engine::SceneObject* root : engine::BuildObjects(scene, nodes, nullptr, "candy pull fixture"))
    roots_.emplace_back(root);
  // The first frame starts every component, as a loaded level's first frame does.
  harness_.RunFrames(1);
  game_ = world.FindObjectOfType<PullGame::Game>();
  EXPECT_TRUE(game_) << "the fixture holds no game";
}

void PullRulesLevel::Begin() {
  // A failed assertion returns from Begin only; the calling test goes on.
  ASSERT_TRUE(game_);
  game_->BeginGame(false);
}

engine::SceneObject* PullRulesLevel::Find(const std::string& path) const {
  // "Box/Candy" splits into root "Box" and rest "Candy". Without a slash, find gives npos, substr
  // takes the whole path and rest stays empty, so the root itself is returned.
  const std::string root = path.substr(0, path.find('/'));
  const std::string rest = path.size() > root.size() ? path.substr(root.size() + 1) : "";
  for (const engine::Ref<engine::SceneObject>& object : roots_) {
    // Roots can be destroyed while the level runs, so each Ref is tested before its name is read.
    if (!object || object->name() != root) continue;
    if (rest.empty()) return object.get();
    engine::Transform* found = object->transform().Find(rest);
    // The first root of that name decides: a missing child gives null without trying later roots
    // of the same name.
    return found ? &found->sceneObject() : nullptr;
  }
  return nullptr;
}

Json CandyAt(const std::string& name, float x, float y, bool isColor, int colorId, const char* material) {
  return {{"name", name},
          {"template", "Resources/Pull/Pieces/Candy.json"},
          {"position", {x, y, 0}},
          {"components",
           {{{"type", "MeshRenderer"}, {"fields", {{"materials", {material}}}}},
            {{"type", "PullGame.CandyItem"}, {"fields", {{"isColor", isColor}, {"ColorID", colorId}}}}}}};
}

Json FloorAt(float y) {
  // Half of the collider's height of 0.5 is taken off y, so FloorAt(0) centres the box at -0.25
  // and its top lies at 0.
  return {{"name", "Floor"},
          {"position", {0, y - 0.25f, 0}},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 0.5, 3}}}}}}}};
}

}  // namespace pull_testing
