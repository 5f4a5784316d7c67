/*
 * Drives a draw escape level for the tests: it loads the level, turns world points into a finger
 * script for the harness, and builds extra geometry from JSON. Adding pieces relies on the game
 * found by the constructor, because they go into that game's scene.
 */
#include "minigames/DrawEscapseGame/DrawEscapeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"

namespace drawescape_test {

DrawEscapeLevel::DrawEscapeLevel(const std::string& levelName) {
  game_ = dynamic_cast<Game*>(level_.Load(levelName));
  EXPECT_TRUE(game_) << levelName << " holds no draw escape game";
  if (game_) level_.Begin();
}

void DrawEscapeLevel::Draw(const std::vector<glm::vec2>& points, int finger) {
  nlohmann::json drag = nlohmann::json::array();
  for (const glm::vec2& point : points) drag.push_back({point.x, point.y, 0});
  level_.PlayScriptText(nlohmann::json::array({{{"frame", 1}, {"id", finger}, {"drag", drag}, {"every", 1}}}).dump());
}

void DrawEscapeLevel::AddToLevel(const std::string& nodes) {
  // A fatal check in a helper leaves only the helper, so the calling test runs on without the
  // pieces.
  ASSERT_TRUE(game_);
  engine::BuildObjects(*game_->sceneObject().scene(), engine::Json::parse(nodes), nullptr, "draw escape test pieces");
}

void DrawEscapeLevel::AddObstacle(const std::string& name, glm::vec2 centre, glm::vec2 size) {
  AddToLevel(
      nlohmann::json::array({{{"name", name},
                              {"layer", "Obstacle"},
                              {"position", {centre.x, centre.y, 0}},
                              {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {size.x, size.y}}}}}}}}})
          .dump());
}

std::vector<glm::vec2> StrokeBetween(glm::vec2 a, glm::vec2 b) {
  // A length of 1 gives ceil(12.5) + 1 = 14 points, about 0.077 apart. The minimum of 2 keeps
  // count - 1 above zero when both ends coincide.
  const int count = std::max(2, static_cast<int>(std::ceil(glm::distance(a, b) / 0.08f)) + 1);
  std::vector<glm::vec2> points;
  for (int i = 0; i < count; ++i)
    points.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(count - 1)));
  return points;
}

}  // namespace drawescape_test
