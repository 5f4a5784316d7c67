/*
 * Turns canvas pixels into world points and world points into scripted touches, so that a test can
 * aim a finger at a chosen pixel of the painting. A point passes through the main camera into
 * reference screen coordinates, gathers with others in a JSON array, and is written to a file for
 * the harness to play. The level must therefore be loaded before touches are added. The remaining
 * helpers load an edited copy of a scene, or work on the canvas's coverage and counts without any
 * touch.
 */
#include "minigames/StencilGame/StencilTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "minigames/StencilGame/Game.h"

namespace stencil_test {

glm::vec3 CanvasPixelToWorld(const StencilGame::DrawCanvas& canvas, float x, float y) {
  // The canvas spans -0.5 to 0.5 in local space, and the added half reaches the pixel's centre:
  // with 200 columns, x = 0 gives -0.4975 and x = 199 gives 0.4975.
  const glm::vec3 local{(x + 0.5f) / static_cast<float>(canvas.brushCanvas.canvasCol) - 0.5f,
                        (y + 0.5f) / static_cast<float>(canvas.brushCanvas.canvasRow) - 0.5f, 0};
  return canvas.transform().TransformPoint(local);
}

glm::vec3 FingerFor(const StencilGame::Game& game, const glm::vec3& paintPoint) { return paintPoint - game.offset; }

TouchScript& TouchScript::Add(int frame, const char* phase, const glm::vec3& world, int id) {
  const engine::Camera* camera = engine::Camera::main();
  EXPECT_NE(camera, nullptr) << "the level has no main camera";
  // Projected once, as the entry is added, so a camera that moves later does not shift the touch.
  // Without a camera the test fails but carries on with a touch at 0, 0.
  const glm::vec3 viewport = camera ? camera->WorldToViewportPoint(world) : glm::vec3(0);
  events_.push_back({{"frame", frame},
                     {"id", id},
                     {"phase", phase},
                     {"x", viewport.x * static_cast<float>(engine::Screen::kReferenceWidth)},
                     {"y", viewport.y * static_cast<float>(engine::Screen::kReferenceHeight)}});
  return *this;
}

TouchScript& TouchScript::Began(int frame, const glm::vec3& world, int id) { return Add(frame, "began", world, id); }
TouchScript& TouchScript::Moved(int frame, const glm::vec3& world, int id) { return Add(frame, "moved", world, id); }
TouchScript& TouchScript::Ended(int frame, const glm::vec3& world, int id) { return Add(frame, "ended", world, id); }

int TouchScript::Slide(int frame, const glm::vec3& from, const glm::vec3& to, int frames, int id) {
  // Starting at step 1 leaves out `from` itself, and the last step lands on `to`: frame 10 with 4
  // frames fills 10 to 13 and returns 14.
  for (int step = 1; step <= frames; ++step)
    Moved(frame++, from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)), id);
  return frame;
}

void TouchScript::Play(testing_support::LevelHarness& level, const testing_support::TempFolder& folder) const {
  level.PlayScript(folder.Write("touches.json", events_.dump()));
}

StencilGame::Game* LoadVariant(testing_support::LevelHarness& level, const testing_support::TempFolder& folder,
                               const std::string& shipped, const std::function<void(nlohmann::json& game)>& change) {
  std::ifstream in(std::filesystem::path(OSTRAK_ASSETS_DIR) / "Scenes" / (shipped + ".json"));
  nlohmann::json scene = nlohmann::json::parse(in);
  for (nlohmann::json& object : scene["objects"]) {
    if (!object.contains("components")) continue;
    for (nlohmann::json& component : object["components"])
      if (component["type"] == "StencilGame.Game") change(component["fields"]);
  }
  const std::filesystem::path file = folder.Write(shipped + "_variant.json", scene.dump());
  engine::SceneManager& scenes = level.world().sceneManager();
  // The listed scenes are passed again with the variant last, so they keep their build indices.
  std::vector<std::string> buildList;
  for (int index = 0; index < scenes.sceneCountInBuildSettings(); ++index)
    buildList.push_back(scenes.GetScenePathByBuildIndex(index));
  buildList.push_back(file.string());
  scenes.SetBuildList(buildList);
  return dynamic_cast<StencilGame::Game*>(level.Load(file.string()));
}

void PaintEverything(StencilGame::DrawCanvas& canvas) {
  // Steps of half a brush make neighbouring stamps overlap, and running past the far edge covers
  // the border. The brush must be at least 2 pixels each way, or the step is 0 and the loop never
  // ends.
  for (int b = 0; b <= canvas.brushCanvas.canvasRow + canvas.brushCanvas.brushRow; b += canvas.brushCanvas.brushRow / 2)
    for (int a = 0; a <= canvas.brushCanvas.canvasCol + canvas.brushCanvas.brushCol;
         a += canvas.brushCanvas.brushCol / 2)
      canvas.brushCanvas.StampCoverage(a, b);
}

bool RunUntilState(testing_support::LevelHarness& level, const StencilGame::Game& game, int state, int maxFrames) {
  return level.RunUntil([&] { return static_cast<int>(game.state) == state; }, maxFrames);
}

double PaintedShare(const StencilGame::DrawCanvas& canvas) {
  const int open = canvas.brushCanvas.canvasBitTotal - canvas.canvasMaskBitCount;
  // Masked pixels are included in the painted count, so they come off both sides: 1000 in total,
  // 400 masked and 700 counted give 300 / 600 = 0.5. A layer with nothing open counts as fully
  // painted.
  return open > 0 ? static_cast<double>(canvas.brushCanvas.canvasBitCount - canvas.canvasMaskBitCount) / open : 1.0;
}

}  // namespace stencil_test
