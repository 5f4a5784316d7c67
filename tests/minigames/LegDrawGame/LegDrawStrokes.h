#pragma once
// Strokes as a finger draws them in the leg-drawing tests: on the level's touch surface, given in
// the world, either handed straight to the game or written as touch scripts for the input system.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace LegDrawGame {
class Game;
}

namespace legdraw_testing {

// The plane of the shipped levels' touch surface.
constexpr float kSurfaceZ = -1.5f;

// A leg that makes a wheel with its twin: down from the press point by radius, then half a turn
// round the press point, as the solutions draw it.
std::vector<glm::vec2> WheelStroke(const glm::vec2& press, float radius);
// samples evenly spaced points from a to b, both included.
std::vector<glm::vec2> StraightStroke(const glm::vec2& a, const glm::vec2& b, int samples);

// Press, drag through the rest, and (unless held) lift, as pointer events straight to the game.
void DrawStroke(LegDrawGame::Game& game, const std::vector<glm::vec2>& stroke, bool lift = true);
// The same stroke as a touch script drag starting at frame, one point a frame.
std::string StrokeScript(int frame, const std::vector<glm::vec2>& stroke);

}  // namespace legdraw_testing
