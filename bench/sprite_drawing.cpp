// What the pipeline's headless frame costs for the new sprite drawing: a floor of 120 tiles as
// 120 sprite objects against one tiled sprite of the same size, and the two masked progress bars
// of the shipped templates turning every frame. The null device draws nothing, so the figures are
// the engine's own work: culling, geometry, sorting and stencil planning.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "ui/ProgressBarCircular.h"
#include "ui/ProgressBarHorizontal.h"

namespace {

using namespace engine;

// Both floor benchmarks share these counts, so 12 x 10 = 120 objects and the one tiled sprite
// cover the same area.
constexpr int kColumns = 12, kRows = 10;

// The stage each benchmark builds before it creates objects of its own. Members are destroyed in
// reverse order, so the sprite and the graphics runtime go before the world; keep world declared
// first.
struct HeadlessStage {
  HeadlessStage() {
    Assets::SetRoot(OSTRAK_ASSETS_DIR);
    CommandLine options;
    options.headless = true;
    graphics = StartGraphics(world, options).value();
    SceneObject& eye = *SceneObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>()->SetOrthographic(true);
    const auto picture = Assets::Load<Texture2D>("Textures/PinPull/stone_tile.png");
    tile = picture->wholeSprite(picture);
  }
  // Runs while the three members are still alive, so cached assets are let go before the graphics
  // runtime is destroyed. The tile lasts a little longer, through its own shared pointer.
  ~HeadlessStage() { Assets::ClearCache(); }

  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
  std::shared_ptr<Sprite> tile;
};

void FloorOfTileObjects(benchmark::State& state) {
  HeadlessStage stage;
  const glm::vec2 size = stage.tile->worldSize();
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) {
      auto* renderer = SceneObject::Create("Tile")->AddComponent<SpriteRenderer>();
      renderer->SetSprite(stage.tile);
      // Taking off half the grid puts it around the origin: column 0 lies at -6 tile widths and
      // column 11 at 5, row 0 at -5 tile heights and row 9 at 4.
      renderer->transform().SetPosition(
          {(static_cast<float>(x) - kColumns / 2.f) * size.x, (static_cast<float>(y) - kRows / 2.f) * size.y, 0});
    }
  for (auto _ : state) stage.world.RunFrame(1.0 / 60);
}

void FloorOfOneTiledSprite(benchmark::State& state) {
  HeadlessStage stage;
  auto* renderer = SceneObject::Create("Floor")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(stage.tile);
  renderer->SetDrawMode(SpriteDrawMode::Tiled);
  // Twelve tile widths by ten tile heights, the area the separate tiles take up.
  renderer->SetSize(stage.tile->worldSize() * glm::vec2(kColumns, kRows));
  for (auto _ : state) stage.world.RunFrame(1.0 / 60);
}

void TurningMaskedProgressBars(benchmark::State& state) {
  HeadlessStage stage;
  auto* ring = Instantiate(*Resources::Load<Template>("UI/ProgressBars/ProgressBarCircular"))
                   ->GetComponent<ProgressBarCircular>();
  auto* bar = Instantiate(*Resources::Load<Template>("UI/ProgressBars/ProgressBarHorizontal"))
                  ->GetComponent<ProgressBarHorizontal>();
  float progress = 0;
  for (auto _ : state) {
    // Steps before use, so the bars get 0.01 first and a new value on every frame, about a hundred
    // to a turn; from 1 or above it falls back to 0.01.
    progress = progress >= 1 ? 0.01f : progress + 0.01f;
    ring->SetProgress(progress);
    bar->SetProgress(progress);
    stage.world.RunFrame(1.0 / 60);
  }
}

}  // namespace

BENCHMARK(FloorOfTileObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorOfOneTiledSprite)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurningMaskedProgressBars)->Unit(benchmark::kMicrosecond);
