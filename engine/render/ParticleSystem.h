#pragma once
// A particle effect: emits particles over time and in bursts from a shape, moves them under
// gravity and drag, changes their colour and size over their lifetime and draws them as
// camera-facing quads. It simulates on the game clock in every mode (headless too), so gameplay
// that waits for an effect to die sees it die on time. Randomness is the effect's own (seeded from
// randomSeed, or from the object's name when that is 0) and never disturbs the game's generator.
//
// Play, Stop and IsAlive act on the child effects as well unless asked not to. When an effect
// that played has stopped and its last particle has died, its stop action runs: deactivate the
// object, destroy it, or send "OnParticleSystemStopped" to the object's components.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ParticleBurst {
  OSTRAK_RECORD(ParticleBurst)
  float time = 0;
  int count = 10;
};

enum class ParticleShape { Sphere = 0, Hemisphere = 1, Cone = 2, Box = 3, Circle = 4, Point = 5 };
enum class ParticleSpace { Local = 0, World = 1 };
enum class ParticleRenderMode { Billboard = 0, Stretched = 1, Horizontal = 2 };
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Renderer {
  OSTRAK_OBJECT(ParticleSystem)

 public:
  ParticleSystem() { SetCastShadows(false); }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Stops, clears and plays again from the start.
  void Restart(bool withChildren = true);
  // Emits count particles now, whether or not the effect plays.
  void Emit(int count);
  // Still emitting or with particles left (children included unless asked not to).
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  // Advances the effect by dt seconds (the engine does this every frame after LateUpdate hooks).
  void Simulate(float dt);

  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  float emissionRate() const { return emissionRate_; }
  void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  Color startColor() const { return startColor_; }
  void SetStartColor(const Color& color) { startColor_ = color; }
  ParticleSpace simulationSpace() const { return simulationSpace_; }
  void SetSimulationSpace(ParticleSpace space) { simulationSpace_ = space; }
  ParticleStopAction stopAction() const { return stopAction_; }
  void SetStopAction(ParticleStopAction action) { stopAction_ = action; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime, size, rotation, angularVelocity;
    Color color;
  };
  std::vector<ParticleSystem*> Family(bool withChildren);
  void EnsureSeeded();
  void EmitOne();
  float Range(glm::vec2 range);
  Color LifetimeColor(float t) const;
  float LifetimeSize(float t) const;
  void FinishIfDone();

  // Settings (scene data).
  float duration_ = 5.f;
  bool looping_ = true;
  bool playOnAwake_ = true;
  bool useUnscaledTime_ = false;
  float startDelay_ = 0.f;
  glm::vec2 startLifetime_{5, 5};
  glm::vec2 startSpeed_{5, 5};
  glm::vec2 startSize_{1, 1};
  glm::vec2 startRotation_{0, 0};
  glm::vec2 angularVelocity_{0, 0};
  Color startColor_;
  std::vector<Color> randomColors_;
  float gravityModifier_ = 0.f;
  float drag_ = 0.f;
  ParticleSpace simulationSpace_ = ParticleSpace::Local;
  int maxParticles_ = 1000;
  float emissionRate_ = 10.f;
  std::vector<ParticleBurst> bursts_;
  ParticleShape shape_ = ParticleShape::Cone;
  float shapeRadius_ = 1.f;
  float shapeAngle_ = 25.f;
  glm::vec3 shapeBoxSize_{1, 1, 1};
  std::vector<Color> colorOverLifetime_;
  std::vector<float> sizeOverLifetime_;
  ParticleRenderMode renderMode_ = ParticleRenderMode::Billboard;
  float lengthScale_ = 2.f;
  ParticleStopAction stopAction_ = ParticleStopAction::None;
  uint32_t randomSeed_ = 0;

  // Playback.
  State state_ = State::Stopped;
  bool emitting_ = false;
  bool seeded_ = false;
  float cycleTime_ = 0.f;
  float delayLeft_ = 0.f;
  float emissionCarry_ = 0.f;
  std::vector<bool> burstDone_;
  std::vector<Particle> particles_;
  std::mt19937 random_;
  Mesh quads_;
};

}  // namespace engine
