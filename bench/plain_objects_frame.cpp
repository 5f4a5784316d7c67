// One headless frame of a scene of plain objects that have no per-frame work: a transform and an
// inert component each, ten to a parent. With the engine's systems running as in the game, the
// frame's cost above the empty scene (count 0) divided by the count is what an object costs a
// frame; it should stay flat as the count grows.
#include <benchmark/benchmark.h>

#include "bench/support/HeadlessEngine.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace bench_plain {

// Holds data and nothing else, as most components of a level's scenery do.
class Inert final : public engine::Component {
  OSTRAK_OBJECT(Inert)

 public:
  float weight = 1;
};

}  // namespace bench_plain

OSTRAK_REGISTER(bench_plain::Inert, "Bench.Inert") {
  type.Base<engine::Component>();
  type.Field("weight", &bench_plain::Inert::weight);
}

namespace {

void PlainObjectsFrame(benchmark::State& state) {
  bench_support::HeadlessEngine engine("plain-objects");
  if (!engine.error().empty()) {
    state.SkipWithError(engine.error().c_str());
    return;
  }
  engine.world().CreateScene("Plain");
  const int count = static_cast<int>(state.range(0));
  engine::SceneObject* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    auto* object = engine::SceneObject::Create("Plain");
    if (i % 10 == 0)
      parent = object;
    else
      object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    object->AddComponent<bench_plain::Inert>();
  }
  // The first frames start the components and settle the lists.
  for (int frame = 0; frame < 3; ++frame) engine.Frame();

  for (auto _ : state) engine.Frame();
  if (count > 0)
    state.counters["per_object"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(PlainObjectsFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
