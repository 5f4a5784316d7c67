// One physics step of a scene of 200 dynamic bodies falling into a heap, in 3D and in 2D. Every
// 250 steps the heap is put back in the air, so the figure covers falling, landing and settling.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

// Two benchmarks build the same drop of bodies, one with the 3D components and one with the 2D
// ones, and time a single fixed step per iteration. Both take their layout from StartingPlace, for
// the first drop and for each later one, so every cycle starts from the same positions. The world,
// scene and physics system are set up before any object is created, and stay alive in the
// benchmark function while the static Simulate call runs.
constexpr int kBodies = 200;
// At 0.02 s a step, 250 steps give each drop five simulated seconds.
constexpr int kStepsPerDrop = 250;
constexpr float kStep = 0.02f;

glm::vec3 StartingPlace(int index) {
  // A loose block of 10 × 20, a little jittered so the heap does not stack perfectly.
  const float x = static_cast<float>(index % 10) * 0.9f - 4.5f + static_cast<float>(index % 3) * 0.05f;
  // Integer division puts ten bodies in each row: index 10 starts at (-4.45, 3.1, 0.3) and index
  // 199, in the twentieth row, at y = 22.9.
  const float y = 2 + static_cast<float>(index / 10) * 1.1f;
  return {x, y, static_cast<float>(index % 7) * 0.1f};
}

void PhysicsStep3D(benchmark::State& state) {
  engine::physics::PhysicsSettings::Reset();
  engine::World world;
  world.CreateScene("Heap");
  engine::physics::PhysicsSystem physics(world);
  auto* ground = engine::SceneObject::Create("Ground");
  ground->AddComponent<engine::physics::BoxCollider>()->SetSize({30, 1, 30});
  std::vector<engine::physics::Rigidbody*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    auto* object = engine::SceneObject::Create("Body");
    object->transform().SetPosition(StartingPlace(i));
    bodies.push_back(object->AddComponent<engine::physics::Rigidbody>());
    // Odd indices become spheres and even ones boxes, 100 of each.
    if (i % 2)
      object->AddComponent<engine::physics::SphereCollider>();
    else
      object->AddComponent<engine::physics::BoxCollider>();
  }
  int step = 0;
  for (auto _ : state) {
    // The counter rises before the test, so the first drop runs 249 steps and later ones 250.
    if (++step % kStepsPerDrop == 0) {
      state.PauseTiming();
      for (int i = 0; i < kBodies; ++i) {
        bodies[static_cast<size_t>(i)]->SetPosition(StartingPlace(i));
        // Without this, a body would begin the new drop with the speed it had in the old one.
        bodies[static_cast<size_t>(i)]->SetVelocity(glm::vec3(0));
      }
      state.ResumeTiming();
    }
    engine::physics::Physics::Simulate(kStep);
  }
}

void PhysicsStep2D(benchmark::State& state) {
  engine::physics::PhysicsSettings::Reset();
  engine::World world;
  world.CreateScene("Heap");
  engine::physics2d::Physics2DSystem physics(world);
  auto* ground = engine::SceneObject::Create("Ground");
  ground->AddComponent<engine::physics2d::BoxCollider2D>()->SetSize({30, 1});
  // Objects are kept rather than bodies, because the reset moves each one through its transform.
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < kBodies; ++i) {
    auto* object = engine::SceneObject::Create("Body");
    object->transform().SetPosition(StartingPlace(i));
    object->AddComponent<engine::physics2d::Rigidbody2D>();
    if (i % 2)
      object->AddComponent<engine::physics2d::CircleCollider2D>();
    else
      object->AddComponent<engine::physics2d::BoxCollider2D>();
    objects.push_back(object);
  }
  int step = 0;
  for (auto _ : state) {
    if (++step % kStepsPerDrop == 0) {
      // The pause keeps the cost of moving 200 bodies and looking up their components out of the
      // step time.
      state.PauseTiming();
      for (int i = 0; i < kBodies; ++i) {
        objects[static_cast<size_t>(i)]->transform().SetPosition(StartingPlace(i));
        objects[static_cast<size_t>(i)]->GetComponent<engine::physics2d::Rigidbody2D>()->SetVelocity(glm::vec2(0));
      }
      state.ResumeTiming();
    }
    engine::physics2d::Physics2D::Simulate(kStep);
  }
}

}  // namespace

BENCHMARK(PhysicsStep3D)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PhysicsStep2D)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
