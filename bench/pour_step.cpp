// A pour come to rest: 300 bodies (boxes and balls, as the pouring kind of level drops them) lying
// in a walled container, one physics step at a time. PourStepEngine steps them through the
// engine's components; PourStepBareBullet steps the same bodies, shapes and settings straight in
// Bullet, in the same run, so the ratio of the two is what the engine adds to the simulation. On a
// shared machine run with --benchmark_enable_random_interleaving=true, so that both see the same load.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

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

namespace {

constexpr int kBodies = 300;
constexpr float kStep = 0.02f;
// Twenty seconds: every body has landed and fallen asleep.
constexpr int kSettlingSteps = 1000;
constexpr float kGravity = -9.81f;
constexpr float kFriction = 0.6f;
constexpr float kSleepSpeed = 0.1f;

struct Slab {
  glm::vec3 center;
  glm::vec3 size;
};

// The container: a floor and four walls around a 7 × 7 floor.
const Slab kContainer[] = {
    {{0, -0.5f, 0}, {8, 1, 8}}, {{-4, 6, 0}, {1, 12, 8}}, {{4, 6, 0}, {1, 12, 8}},
    {{0, 6, -4}, {8, 12, 1}},   {{0, 6, 4}, {8, 12, 1}},
};

glm::vec3 DropPlace(int index) {
  // Layers of 6 × 6, slightly staggered so the heap does not stand in perfect columns.
  const int layer = index / 36, cell = index % 36;
  const float stagger = (layer % 2) * 0.3f;
  return {static_cast<float>(cell % 6) * 1.05f - 2.6f + stagger, 0.6f + static_cast<float>(layer) * 1.1f,
          static_cast<float>(cell / 6) * 1.05f - 2.6f + stagger};
}

bool IsBall(int index) { return index % 2 == 1; }

void PourStepEngine(benchmark::State& state) {
  engine::physics::PhysicsSettings::Reset();
  engine::World world;
  world.CreateScene("Pour");
  engine::physics::PhysicsSystem physics(world);
  for (const Slab& slab : kContainer) {
    auto* wall = engine::SceneObject::Create("Wall");
    wall->transform().SetPosition(slab.center);
    wall->AddComponent<engine::physics::BoxCollider>()->SetSize(slab.size);
  }
  for (int i = 0; i < kBodies; ++i) {
    auto* object = engine::SceneObject::Create("Piece");
    object->transform().SetPosition(DropPlace(i));
    object->AddComponent<engine::physics::Rigidbody>();
    if (IsBall(i))
      object->AddComponent<engine::physics::SphereCollider>();
    else
      object->AddComponent<engine::physics::BoxCollider>();
  }
  for (int step = 0; step < kSettlingSteps; ++step) engine::physics::Physics::Simulate(kStep);

  for (auto _ : state) engine::physics::Physics::Simulate(kStep);
}

// What the engine sets up, written directly against Bullet.
class BareWorld {
 public:
  BareWorld()
      : dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
        box_({0.5f, 0.5f, 0.5f}),
        ball_(0.5f) {
    world_.setGravity(btVector3(0, kGravity, 0));
    world_.getSolverInfo().m_numIterations = 10;
    for (const Slab& slab : kContainer) {
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(slab.size.x, slab.size.y, slab.size.z) * 0.5f));
      Add(*shapes_.back(), 0, slab.center);
    }
    for (int i = 0; i < kBodies; ++i) Add(IsBall(i) ? static_cast<btCollisionShape&>(ball_) : box_, 1, DropPlace(i));
  }
  ~BareWorld() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
  void Step() { world_.stepSimulation(kStep, 0, kStep); }

 private:
  void Add(btCollisionShape& shape, float mass, const glm::vec3& place) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(place.x, place.y, place.z));
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(bodies_.back().get());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape box_;
  btSphereShape ball_;
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void PourStepBareBullet(benchmark::State& state) {
  BareWorld world;
  for (int step = 0; step < kSettlingSteps; ++step) world.Step();

  for (auto _ : state) world.Step();
}

}  // namespace

BENCHMARK(PourStepEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PourStepBareBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
