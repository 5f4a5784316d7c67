// The busiest popcorn level, headless. PopCornSolutionFrame times its frames as its solution plays
// it from the start to the win (the pour, the lines filling, the check), as the other kinds' frame
// benchmarks do; the level is loaded again off the clock when it ends. The rest is the stress case:
// the tall popcorn jar after 15 seconds of pouring at the game's own pace (2 pieces every 0.08 s
// and a frame: 300 bodies, a losing play). PopCornFrame times a whole frame of the level as the heap
// settles: the physics step with the line triggers' bookkeeping, the pieces' height checks and the
// game. PopCornStepEngine and PopCornStepBareBullet time one physics step of that very heap, the
// first through the engine's components, the second with the same bodies, shapes and settings
// written straight against Bullet; their ratio is what the engine adds to the simulation. On a
// shared machine run with --benchmark_enable_random_interleaving=true, so that both see the same load.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "bench/support/WholePlays.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/PopCornGame/Game.h"
#include "minigames/PopCornGame/PopCornItem.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kPourFrames = 15 * 60;
// The pour's own pace at 60 frames a second: 0.08 s of waiting run out in the sixth frame.
constexpr int kFramesPerPour = 6;
constexpr int kPiecesPerPour = 2;
constexpr float kSleepSpeed = 0.1f;

// The jar poured for 15 seconds. The game's own pour is used, at its own pace, whatever the run
// state: the busiest jar overflows before then, and the spilt pieces falling away stay in the world.
class PouredJar {
 public:
  PouredJar() : level_("PopCorn_3") {
    if (!level_.error().empty() || !level_.Restart(false)) return;
    game_ = level_.world().FindObjectOfType<PopCornGame::Game>();
    if (!game_) return;
    game_->numberPop = kPiecesPerPour;
    for (int frame = 0; frame < kPourFrames; ++frame) {
      if (frame % kFramesPerPour == 0) game_->OnAddPopcorn();
      level_.Frame();
    }
  }

  bool ok() const { return game_ != nullptr; }
  const std::string& error() const { return level_.error(); }
  bench_support::LevelPlay& level() { return level_; }
  int pieces() const { return game_ ? game_->pos : 0; }

 private:
  bench_support::LevelPlay level_;
  PopCornGame::Game* game_ = nullptr;
};

void PopCornFrame(benchmark::State& state) {
  PouredJar jar;
  if (!jar.ok()) {
    state.SkipWithError(jar.error().empty() ? "no popcorn game in the level" : jar.error().c_str());
    return;
  }
  for (auto _ : state) jar.level().Frame();
  state.counters["bodies"] = jar.pieces();
}

void PopCornStepEngine(benchmark::State& state) {
  PouredJar jar;
  if (!jar.ok()) {
    state.SkipWithError(jar.error().empty() ? "no popcorn game in the level" : jar.error().c_str());
    return;
  }
  for (auto _ : state) engine::physics::Physics::Simulate(kStep);
  state.counters["bodies"] = jar.pieces();
}

// The poured jar's static boxes, line triggers and pieces, in a world of Bullet's own.
class BareJar {
 public:
  explicit BareJar(engine::World& level)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    const engine::physics::PhysicsSettings& settings = engine::physics::PhysicsSettings::Current();
    world_.setGravity(btVector3(settings.gravity.x, settings.gravity.y, settings.gravity.z));
    world_.getSolverInfo().m_numIterations = settings.solverIterations;
    for (engine::physics::BoxCollider* box : level.FindObjectsOfType<engine::physics::BoxCollider>()) {
      if (box->attachedRigidbody()) continue;
      const engine::Transform& place = box->transform();
      const glm::vec3 half = box->size() * place.lossyScale() * 0.5f;
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
      if (box->isTrigger())
        AddTrigger(*shapes_.back(), place.position(), place.rotation());
      else
        AddBody(*shapes_.back(), 0, place.position(), place.rotation(), {}, box->friction());
    }
    for (PopCornGame::PopCornItem* piece : level.FindObjectsOfType<PopCornGame::PopCornItem>()) {
      const auto* body = piece->sceneObject().GetComponent<engine::physics::Rigidbody>();
      const auto* shape = piece->objName->GetComponent<engine::physics::SphereCollider>();
      if (!body || !shape || body->isKinematic()) continue;
      if (!ball_) ball_ = std::make_unique<btSphereShape>(shape->radius() * piece->objName->transform().lossyScale().x);
      AddBody(*ball_, body->mass(), body->position(), body->rotation(), body->velocity(), shape->friction());
    }
  }
  ~BareJar() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
    for (auto& trigger : triggers_) world_.removeCollisionObject(trigger.get());
  }
  void Step() { world_.stepSimulation(kStep, 0, kStep); }

 private:
  static btTransform Pose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       btVector3(position.x, position.y, position.z));
  }
  void AddBody(btCollisionShape& shape, float mass, const glm::vec3& position, const glm::quat& rotation,
               const glm::vec3& velocity, float friction) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = Pose(position, rotation);
    info.m_friction = friction;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    bodies_.back()->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
    world_.addRigidBody(bodies_.back().get());
  }
  void AddTrigger(btCollisionShape& shape, const glm::vec3& position, const glm::quat& rotation) {
    triggers_.push_back(std::make_unique<btCollisionObject>());
    triggers_.back()->setCollisionShape(&shape);
    triggers_.back()->setWorldTransform(Pose(position, rotation));
    triggers_.back()->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world_.addCollisionObject(triggers_.back().get());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::unique_ptr<btSphereShape> ball_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btCollisionObject>> triggers_;
};

void PopCornStepBareBullet(benchmark::State& state) {
  PouredJar jar;
  if (!jar.ok()) {
    state.SkipWithError(jar.error().empty() ? "no popcorn game in the level" : jar.error().c_str());
    return;
  }
  BareJar bare(jar.level().world());
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = jar.pieces();
}

void PopCornSolutionFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PopCorn_3");
  bench_support::TimeWholePlays(state, level);
}

}  // namespace

BENCHMARK(PopCornSolutionFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PopCornFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PopCornStepEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PopCornStepBareBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
