#pragma once
// Helpers of the stencil tests: touch scripts laid out in world points of a level, variants of the
// shipped levels, and a canvas painted to the end without a finger.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include "support/LevelHarness.h"
#include "support/TempFolder.h"

namespace StencilGame {
class DrawCanvas;
class Game;
}  // namespace StencilGame

namespace stencil_test {

// The world point at the centre of canvas pixel (x, y) (row 0 at the bottom).
glm::vec3 CanvasPixelToWorld(const StencilGame::DrawCanvas& canvas, float x, float y);
// Where a finger goes to paint at a world point: the game adds its offset to every touch.
glm::vec3 FingerFor(const StencilGame::Game& game, const glm::vec3& paintPoint);

// One finger's touches by frame (counted from the first frame after the game began), placed at
// world points seen through the level's main camera.
class TouchScript {
 public:
  TouchScript& Began(int frame, const glm::vec3& world, int id = 0);
  TouchScript& Moved(int frame, const glm::vec3& world, int id = 0);
  // Moves frame by frame along the segment, one entry per frame from `frame` on; returns the frame after.
  int Slide(int frame, const glm::vec3& from, const glm::vec3& to, int frames, int id = 0);
  TouchScript& Ended(int frame, const glm::vec3& world, int id = 0);
  // Written beside the test's other files, then played from the next frame on.
  void Play(testing_support::LevelHarness& level, const testing_support::TempFolder& folder) const;

 private:
  TouchScript& Add(int frame, const char* phase, const glm::vec3& world, int id);
  nlohmann::json events_ = nlohmann::json::array();
};

// Loads a changed copy of a shipped level (its game, or none when it does not load).
StencilGame::Game* LoadVariant(testing_support::LevelHarness& level, const testing_support::TempFolder& folder,
                               const std::string& shipped, const std::function<void(nlohmann::json& game)>& change);

// Stamps the whole canvas, as if the player had rubbed every pixel.
void PaintEverything(StencilGame::DrawCanvas& canvas);

// Runs frames until the game is in the state, at most maxFrames; whether it got there.
bool RunUntilState(testing_support::LevelHarness& level, const StencilGame::Game& game, int state, int maxFrames = 600);

// The share of the current layer's open pixels painted so far.
double PaintedShare(const StencilGame::DrawCanvas& canvas);

}  // namespace stencil_test
