// The stencil canvas's paint count: brush stamps counted per second for a 64 x 64 round brush on a
// 1024 x 1024 canvas, stamps wandering over the whole canvas (edges included) as strokes do.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "minigames/StencilGame/DrawCanvas.h"

namespace {

// Must stay a multiple of 8: the stencil holds one 64-bit word for each 8 x 8 tile, here 128 x 128
// = 16384 words.
constexpr int kCanvas = 1024;
constexpr int kBrush = 64;

// Sets the pixels whose centres lie within 30.5 of the middle. In row 32, x = 1 gives 930.25 +
// 0.25, just over the squared radius of 930.25, and is left out, while x = 2 gives 870.5 and is
// set, so a rim two pixels wide stays unset.
std::shared_ptr<engine::Texture2D> RoundBrush() {
  auto brush = std::make_shared<engine::Texture2D>(kBrush, kBrush);
  const float radius = kBrush * 0.5f - 1.5f;
  for (int y = 0; y < kBrush; ++y)
    for (int x = 0; x < kBrush; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - kBrush * 0.5f, dy = static_cast<float>(y) + 0.5f - kBrush * 0.5f;
      if (dx * dx + dy * dy <= radius * radius) brush->SetPixel32(x, y, {255, 255, 255, 255});
    }
  return brush;
}

// The returned canvas belongs to a scene object, so the world and its scene have to exist before
// the call and outlast the reference.
StencilGame::DrawCanvas& MakeCanvas() {
  engine::SceneObject& eye = *engine::SceneObject::Create("Canvas Camera");
  auto* camera = eye.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(kCanvas, kCanvas, false));
  engine::SceneObject& stamp = *engine::SceneObject::Create("Brush Stamp");
  stamp.SetActive(false);
  stamp.AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
  auto material = std::make_shared<engine::Material>("Brush");
  material->SetMainTexture(RoundBrush());
  stamp.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  engine::SceneObject& painting = *engine::SceneObject::Create("Painting");
  painting.AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
  painting.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Paint"));
  engine::SceneObject& holder = *engine::SceneObject::Create("Canvas");
  // The holder stays inactive until its three references are set, so whatever DrawCanvas does on
  // activation finds them filled in.
  holder.SetActive(false);
  auto* canvas = holder.AddComponent<StencilGame::DrawCanvas>();
  canvas->brushObject = &stamp;
  canvas->canvasCamera = camera;
  canvas->drawCanvasRenderer = painting.GetComponent<engine::Renderer>();
  holder.SetActive(true);
  return *canvas;
}

void StencilCoverageStamps(benchmark::State& state) {
  engine::World world;
  world.CreateScene("Canvas");
  StencilGame::DrawCanvas& canvas = MakeCanvas();
  // Half the canvas open, in stripes, so stamps meet open and closed tiles alike.
  std::vector<uint64_t> stencil(static_cast<size_t>(kCanvas / 8) * (kCanvas / 8));
  // Three tiles with half their 64 bits set alternate with three fully set ones. 128 is no
  // multiple of six, so the stripes shift from one row of tiles to the next.
  for (size_t tile = 0; tile < stencil.size(); ++tile)
    stencil[tile] = (tile / 3) % 2 ? ~uint64_t{0} : 0x00FF00FF00FF00FFu;
  canvas.BeginDraw(engine::Color::White(), nullptr, stencil);
  // A stroke across the canvas and back, 20 pixels a stamp, drifting down row by row.
  uint32_t step = 0;
  for (auto _ : state) {
    // A sweep is 108 stamps ten pixels apart. Even sweeps run x from -20 to 1050, odd ones from
    // 1044 back to -26, so both ends pass the canvas edge.
    const int along = static_cast<int>(step % 108) * 10;
    // Forty sweeps 28 pixels apart, from -40 to 1052, then from -40 again: 40 x 108 = 4320 stamps
    // a pass.
    const int row = static_cast<int>((step / 108) % 40) * 28 - 40;
    canvas.brushCanvas.StampCoverage((step / 108) % 2 ? kCanvas + 20 - along : along - 20, row);
    ++step;
    // 43200 steps are ten whole passes, so the drawing begins anew just where the path does, with
    // BeginDraw kept out of the timing.
    if (step % 43200 == 0) {
      state.PauseTiming();
      canvas.BeginDraw(engine::Color::White(), nullptr, stencil);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(canvas.brushCanvas.canvasBitCount);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["stamps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(StencilCoverageStamps)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
