// Particle effects age and die on the game clock in every mode: bursts and emission, play and stop
// with children, alive with children, restart, and the stop action once the last particle dies.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Counts how often an effect reports its end. The tests put it on the same object as the effect
// and never pass it over, so the call has to arrive through the method registered below.
class StopListener final : public Component {
  OSTRAK_OBJECT(StopListener)

 public:
  void OnParticleSystemStopped() { ++stops; }
  int stops = 0;
};

OSTRAK_REGISTER(StopListener, "RenderTests.StopListener") {
  type.Base<Component>();
  type.Method("OnParticleSystemStopped", &StopListener::OnParticleSystemStopped);
}

// A one-shot burst of 20 particles living 0.5 s, like a pooled explosion.
ParticleSystem& Explosion(SceneObject& object) {
  auto* effect = object.AddComponent<ParticleSystem>();
  // Both ends of the lifetime range are 0.5, which removes chance from it. The rate of 0 leaves
  // the burst as the only source, so exactly 20 particles are expected.
  const Json settings = Json::parse(R"({"looping": false, "duration": 0.2, "emissionRate": 0,
      "startLifetime": [0.5, 0.5], "bursts": [{"time": 0, "count": 20}]})");
  PlainContext context;
  // The component is already on its object when the settings are read over its defaults. No frame
  // has run yet, so the burst at time 0 is still to come.
  ReadRecordFields(effect->GetType(), effect, settings, context);
  return *effect;
}

class Particles : public ::testing::Test {
 protected:
  // Steps the world in frames of a 60th of a second. Adding 0.5 rounds to the nearest frame, so
  // 0.35 s is 21 frames even if the float product falls slightly short.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.RunFrame(1.0 / 60);
  }
  World world;
};

TEST_F(Particles, BurstLivesItsLifetimeThenTheEffectStops) {
  SceneObject& object = *SceneObject::Create("Explosion");
  ParticleSystem& effect = Explosion(object);  // plays on enable
  Run(0.1f);
  EXPECT_EQ(effect.particleCount(), 20);
  EXPECT_TRUE(effect.IsAlive());
  // Now at 0.45 s: emission ended at 0.2 s, yet the particles live until 0.5 s, and they alone
  // keep the effect alive.
  Run(0.35f);
  EXPECT_TRUE(effect.IsAlive());
  // At 0.55 s the last particle is gone, and the effect must count as stopped although nobody
  // called Stop.
  Run(0.1f);
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_TRUE(effect.isStopped());
}

TEST_F(Particles, AliveCountsChildrenAndPlayReachesThem) {
  SceneObject& parent = *SceneObject::Create("Effect");
  ParticleSystem& main = Explosion(parent);
  SceneObject& child = *SceneObject::Create("Sparks");
  child.transform().SetParent(&parent.transform());
  ParticleSystem& sparks = Explosion(child);
  sparks.SetDuration(2);
  // Looping over 2 s with a single burst at time 0 leaves long gaps. At 0.7 s the first sparks are
  // dead, but the child still counts as alive because it goes on emitting.
  sparks.SetLooping(true);
  Run(0.7f);
  // Passing false asks about this effect alone; the default also asks the children, and here the
  // two answers differ.
  EXPECT_FALSE(main.IsAlive(false));
  EXPECT_TRUE(main.IsAlive());
  main.Stop();
  EXPECT_FALSE(sparks.isEmitting());
  // Stop ends emission but lets existing particles live out their time, so the wait is longer than
  // the 0.5 s lifetime.
  Run(0.6f);
  EXPECT_FALSE(main.IsAlive());
  main.Play();
  EXPECT_TRUE(sparks.isPlaying());
  Run(0.05f);
  EXPECT_EQ(main.particleCount(), 20);
  EXPECT_GT(sparks.particleCount(), 0);
}

TEST_F(Particles, StopActionCallsBackOnceTheLastParticleDies) {
  SceneObject& object = *SceneObject::Create("Dead FX");
  auto* listener = object.AddComponent<StopListener>();
  ParticleSystem& effect = Explosion(object);
  effect.SetStopAction(ParticleStopAction::Callback);
  // At 0.4 s emission is over but the particles are not, so a callback tied to the end of emission
  // would be caught here.
  Run(0.4f);
  EXPECT_EQ(listener->stops, 0);
  // The effect is long dead by 0.8 s; a count of exactly 1 shows that the callback does not repeat
  // on the frames after its end.
  Run(0.4f);
  EXPECT_EQ(listener->stops, 1);
  // A restart must arm the callback again: one second covers the whole second run and brings the
  // total to 2.
  effect.Restart();
  Run(1.f);
  EXPECT_EQ(listener->stops, 2);
}

TEST_F(Particles, StopAndClearEndsAtOnceAndDisableActionDeactivates) {
  SceneObject& object = *SceneObject::Create("Trail");
  ParticleSystem& effect = Explosion(object);
  effect.SetStopAction(ParticleStopAction::Disable);
  Run(0.1f);
  // No frame runs after this call, so both the clearing and the disable action have to happen
  // inside it.
  effect.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(Particles, LoopingEmissionKeepsARateAndWorldSpaceParticlesStayBehind) {
  SceneObject& object = *SceneObject::Create("Smoke");
  auto* effect = object.AddComponent<ParticleSystem>();
  effect->SetEmissionRate(30);
  effect->SetSimulationSpace(ParticleSpace::World);
  Run(1.f);
  // Thirty a second for one second gives 30; the margin of one allows for rounding at the frame
  // steps.
  EXPECT_NEAR(effect->particleCount(), 30, 1);
  const Bounds before = effect->bounds();
  // The bounds are read again without running a frame. Particles stored relative to the emitter
  // would move the centre by 100.
  object.transform().SetPosition({100, 0, 0});
  EXPECT_EQ(effect->bounds().center, before.center);  // emitted particles do not follow the emitter
}

TEST_F(Particles, SameSeedSameParticles) {
  SceneObject& a = *SceneObject::Create("A");
  // Both effects have the same settings and object name and step through the same frames, so even
  // exact float comparison of their bounds must hold.
  SceneObject& b = *SceneObject::Create("A");
  ParticleSystem& first = Explosion(a);
  ParticleSystem& second = Explosion(b);
  Run(0.2f);
  EXPECT_EQ(first.bounds().center, second.bounds().center);
  EXPECT_EQ(first.bounds().extents, second.bounds().extents);
}

// A character walking left is mirrored by a scale of -1; its effects still show, at their size.
TEST_F(Particles, AnEffectUnderAMirroredParentIsDrawn) {
  Screen::Configure(Screen::kReferenceWidth, Screen::kReferenceHeight);
  SceneObject& camera = *SceneObject::Create("Camera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<Camera>()->SetOrthographic(true);
  SceneObject& thief = *SceneObject::Create("Thief");
  thief.transform().SetLocalScale({-1, 1, 1});
  SceneObject& poof = *SceneObject::Create("Poof");
  poof.transform().SetParent(&thief.transform(), false);
  ParticleSystem& effect = Explosion(poof);
  // The effect is already playing, so this second Play must not add another burst; the count is
  // still 20 below.
  effect.Play();
  Run(0.1f);
  ASSERT_EQ(effect.particleCount(), 20);
  testing::RecordingDevice device;
  RenderPipeline pipeline{device};
  pipeline.RenderFrame();
  ASSERT_EQ(pipeline.lastFrame().cameras.size(), 1u);
  const std::vector<DrawCommand>& draws = pipeline.lastFrame().cameras.front().commands;
  // All particles of an effect share one mesh and one draw command, so the burst makes a single
  // draw with 4 corners for each of 20 particles, 80 vertices.
  ASSERT_EQ(draws.size(), 1u) << "the burst is drawn";
  EXPECT_EQ(draws.front().mesh->vertices().size(), 4u * 20u) << "one quad a particle";
}

}  // namespace
}  // namespace engine
