// One frame of the busiest road-crossing level with a crowd: 30 more idle characters (copies of
// the girl waiting across the road, each with its animator, display and trigger) stand in rows
// beside the road while the traffic runs, as the crowd kinds of level will have them.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kCrowd = 30;

engine::SceneObject* RootNamed(engine::World& world, const std::string& name) {
  for (const auto& scene : world.scenes())
    for (engine::SceneObject* root : scene->GetRootGameObjects())
      if (root->name() == name) return root;
  return nullptr;
}

void RoadCrossCrowdFrame(benchmark::State& state) {
  bench_support::LevelPlay level("RoadCross_3");
  if (!level.error().empty() || !level.Restart(false)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  engine::SceneObject* girl = RootNamed(level.world(), "Girl");
  if (!girl) {
    state.SkipWithError("RoadCross_3 has no Girl to copy");
    return;
  }
  const glm::vec3 origin = girl->transform().position();
  for (int i = 0; i < kCrowd; ++i) {
    engine::SceneObject* copy = engine::Instantiate(*girl);
    copy->transform().SetPosition(origin +
                                  glm::vec3(static_cast<float>(i % 10) - 4.5f, 0, 1.5f + static_cast<float>(i / 10)));
  }
  // Ten seconds in, every lane has its cars on the road.
  for (int frame = 0; frame < 600; ++frame) level.Frame();

  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(RoadCrossCrowdFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
