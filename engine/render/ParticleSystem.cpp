/*
 * Simulates particles on the CPU and rebuilds them as one mesh of world-space quads whenever draws
 * are collected. LateUpdate feeds the frame time to Simulate, which ages and moves the living
 * particles, then emits new ones through Emit and EmitOne, and last calls FinishIfDone. Playback
 * rests on two values: state_ and emitting_. An effect that has ceased emitting stays Playing
 * until its last particle dies, and only then becomes Stopped and runs its stop action. Particle
 * positions are kept in local or world space according to simulationSpace_, so bounds() and
 * CollectDraws convert them the same way.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorBlend.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(ParticleBurst, "ParticleBurst") {
  type.Field("time", &ParticleBurst::time);
  type.Field("count", &ParticleBurst::count);
}

// Only settings are registered, not playback state. The vec2 settings are pairs of limits from
// which EmitOne draws a value through Range for each particle.
OSTRAK_REGISTER(ParticleSystem, "ParticleSystem") {
  type.Base<Renderer>();
  type.Field("duration", &ParticleSystem::duration_);
  type.Field("looping", &ParticleSystem::looping_);
  type.Field("playOnAwake", &ParticleSystem::playOnAwake_);
  type.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime_);
  type.Field("startDelay", &ParticleSystem::startDelay_);
  type.Field("startLifetime", &ParticleSystem::startLifetime_);
  type.Field("startSpeed", &ParticleSystem::startSpeed_);
  type.Field("startSize", &ParticleSystem::startSize_);
  type.Field("startRotation", &ParticleSystem::startRotation_);
  type.Field("angularVelocity", &ParticleSystem::angularVelocity_);
  type.Field("startColor", &ParticleSystem::startColor_);
  type.Field("randomColors", &ParticleSystem::randomColors_);
  type.Field("gravityModifier", &ParticleSystem::gravityModifier_);
  type.Field("drag", &ParticleSystem::drag_);
  type.Field("simulationSpace", &ParticleSystem::simulationSpace_);
  type.Field("maxParticles", &ParticleSystem::maxParticles_);
  type.Field("emissionRate", &ParticleSystem::emissionRate_);
  type.Field("bursts", &ParticleSystem::bursts_);
  type.Field("shape", &ParticleSystem::shape_);
  type.Field("shapeRadius", &ParticleSystem::shapeRadius_);
  type.Field("shapeAngle", &ParticleSystem::shapeAngle_);
  type.Field("shapeBoxSize", &ParticleSystem::shapeBoxSize_);
  type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_);
  type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_);
  type.Field("renderMode", &ParticleSystem::renderMode_);
  type.Field("lengthScale", &ParticleSystem::lengthScale_);
  type.Field("stopAction", &ParticleSystem::stopAction_);
  type.Field("randomSeed", &ParticleSystem::randomSeed_);
}

namespace {

// Downward acceleration scaled by gravityModifier_: 0 leaves particles weightless, 2 gives 19.62.
constexpr float kGravity = 9.81f;

}  // namespace

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() const {
  // Built on first use and shared by all particle systems, so a change made to it shows in each
  // one that uses the default.
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Particles");
    m->SetMainTexture(BuiltinTextures::SoftDot());
    m->SetAssetPath("Builtin/Default-Particles");
    return m;
  }();
  return material;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return sceneObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    if (system->state_ == State::Playing) continue;
    // Only a stopped effect starts over. A paused one skips this block and goes on with its cycle
    // time, remaining delay and burst flags.
    if (system->state_ == State::Stopped) {
      system->cycleTime_ = 0;
      system->delayLeft_ = system->startDelay_;
      system->emissionCarry_ = 0;
      system->burstDone_.assign(system->bursts_.size(), false);
      system->EnsureSeeded();
    }
    system->emitting_ = true;
    system->state_ = State::Playing;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* system : Family(withChildren)) {
    system->emitting_ = false;
    // A paused effect has to run again, or its remaining particles would never age and
    // FinishIfDone, which acts only while Playing, would never end it.
    if (system->state_ == State::Paused) system->state_ = State::Playing;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->particles_.clear();
    // Ends the effect at once if no particles are left, as after a clear; otherwise Simulate ends
    // it when the last one dies. An effect already stopped does not run its action again.
    system->FinishIfDone();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren))
    if (system->state_ == State::Playing) system->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

void ParticleSystem::Restart(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    // Setting Stopped directly bypasses FinishIfDone, so a restart does not trigger the stop
    // action. It also makes Play reset the cycle, which it does only for stopped effects.
    system->emitting_ = false;
    system->particles_.clear();
    system->state_ = State::Stopped;
  }
  Play(withChildren);
}

void ParticleSystem::EnsureSeeded() {
  // Seeding happens once per instance, so a replay continues the random sequence and does not
  // repeat it.
  if (seeded_) return;
  seeded_ = true;
  random_.seed(randomSeed_ ? randomSeed_ : static_cast<uint32_t>(std::hash<std::string>{}(sceneObject().name())));
}

void ParticleSystem::Emit(int count) {
  // Emit may be called before any Play, so the generator is seeded here too.
  EnsureSeeded();
  for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto* self = const_cast<ParticleSystem*>(this);
  for (ParticleSystem* system : self->Family(withChildren))
    if (system->isEmitting() || system->isPaused() || !system->particles_.empty()) return true;
  return false;
}

float ParticleSystem::Range(glm::vec2 range) {
  // Equal limits return without using up a random number. Otherwise the limits are sorted, because
  // the distribution requires the lower one first.
  if (range.x == range.y) return range.x;
  return std::uniform_real_distribution<float>(std::min(range.x, range.y), std::max(range.x, range.y))(random_);
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped; living ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  std::uniform_real_distribution<float> unit(0.f, 1.f), signedUnit(-1.f, 1.f);
  const auto randomDirection = [&] {
    // A uniform height z with a uniform angle spreads directions evenly over the sphere; two
    // uniform angles would crowd them at the poles. The max below guards the square root against a
    // tiny negative from rounding.
    const float z = signedUnit(random_), a = unit(random_) * glm::two_pi<float>();
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return glm::vec3(r * std::cos(a), r * std::sin(a), z);
  };
  glm::vec3 position(0), direction(0, 0, 1);
  switch (shape_) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      direction = randomDirection();
      if (shape_ == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
      // The cube root fills the volume evenly: half the radius encloses an eighth of the volume,
      // and a draw of 0.125 gives exactly 0.5.
      position = direction * (shapeRadius_ * std::cbrt(unit(random_)));
      break;
    }
    case ParticleShape::Cone: {
      // The square root spreads points evenly over the disc, since area grows with the square of
      // the radius: a draw of 0.25 lands at half the radius.
      const float a = unit(random_) * glm::two_pi<float>(), f = std::sqrt(unit(random_));
      const glm::vec2 radial(std::cos(a), std::sin(a));
      position = glm::vec3(radial * (f * shapeRadius_), 0);
      // Tilt grows from the axis to the rim: with an angle of 25, a particle at half the radius
      // leans 12.5 degrees and one on the rim 25. With no radius all start at one point, so the
      // tilt is drawn by itself.
      const float tilt = glm::radians(shapeAngle_) * (shapeRadius_ > 0 ? f : unit(random_));
      direction = glm::vec3(radial * std::sin(tilt), std::cos(tilt));
      break;
    }
    case ParticleShape::Box:
      // Each axis runs from minus half to plus half the box size; the direction stays +z.
      position = glm::vec3(signedUnit(random_), signedUnit(random_), signedUnit(random_)) * shapeBoxSize_ * 0.5f;
      break;
    case ParticleShape::Circle: {
      const float a = unit(random_) * glm::two_pi<float>();
      direction = {std::cos(a), std::sin(a), 0};
      position = direction * (shapeRadius_ * std::sqrt(unit(random_)));
      break;
    }
    case ParticleShape::Point:
      direction = randomDirection();
      break;
  }
  Particle p{};
  p.velocity = direction * Range(startSpeed_);
  p.position = position;
  // World particles are converted once, at birth, so later moves of the object do not carry them
  // along. Local ones stay relative to it and are converted when drawn.
  if (simulationSpace_ == ParticleSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  // The minimum keeps age / lifetime in CollectDraws from dividing by zero.
  p.lifetime = std::max(Range(startLifetime_), 1e-3f);
  p.size = Range(startSize_);
  p.rotation = Range(startRotation_);
  p.angularVelocity = Range(angularVelocity_);
  p.color = startColor_;
  // A non-empty list replaces startColor_, with every entry equally likely.
  if (!randomColors_.empty())
    p.color = randomColors_[std::uniform_int_distribution<size_t>(0, randomColors_.size() - 1)(random_)];
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  glm::vec3 gravity(0, -kGravity * gravityModifier_, 0);
  // Local particles need world down expressed in the object's axes, or gravity would turn with the
  // object.
  if (simulationSpace_ == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  // Clamped so that strong drag in a long step stops a particle and does not reverse it: drag 3
  // with dt 0.5 gives -0.5, taken as 0.
  const float damping = std::max(0.f, 1.f - drag_ * dt);
  // Living particles move before new ones are emitted, so a newborn is not aged or moved in the
  // step that creates it.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * damping;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (state_ == State::Playing && emitting_) {
    float step = dt;
    if (delayLeft_ > 0) {
      delayLeft_ -= step;
      // The part of the step left after the delay goes to emission: with 0.1 s of delay left and a
      // step of 0.25, 0.15 s is emitted.
      step = delayLeft_ < 0 ? -delayLeft_ : 0;
      delayLeft_ = std::max(delayLeft_, 0.f);
    }
    if (step > 0) {
      const float cycleLength = std::max(duration_, 1e-3f);
      // Settings may have changed since the effect began playing.
      burstDone_.resize(bursts_.size(), false);
      // If the duration was shortened during play, this keeps the advance below from being
      // negative.
      cycleTime_ = std::min(cycleTime_, cycleLength);
      float remaining = step;
      // A step may cross the end of one or more cycles, so it is split there. With a length of 5,
      // a time of 4.9 and a step of 0.3, the first pass covers 0.1 and ends the cycle, and the
      // second covers 0.2 of the next.
      do {
        const float advance = std::min(remaining, cycleLength - cycleTime_);
        cycleTime_ += advance;
        remaining -= advance;
        for (size_t i = 0; i < bursts_.size(); ++i)
          if (!burstDone_[i] && bursts_[i].time <= cycleTime_ + 1e-6f) {
            // The flag lets a burst fire once per cycle; it is cleared when the cycle wraps.
            burstDone_[i] = true;
            Emit(bursts_[i].count);
          }
        // The carry keeps fractions of a particle between steps. At rate 10 and steps of 0.016
        // each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        emissionCarry_ += emissionRate_ * advance;
        const int count = static_cast<int>(emissionCarry_);
        emissionCarry_ -= static_cast<float>(count);
        Emit(count);
        if (cycleTime_ >= cycleLength - 1e-6f) {
          if (!looping_) {
            // The rest of the step is dropped, but state_ stays Playing so the living particles
            // can finish.
            emitting_ = false;
            break;
          }
          cycleTime_ = 0;
          burstDone_.assign(bursts_.size(), false);
        }
      } while (remaining > 1e-7f);
    }
  }
  // Comes last because the stop action may deactivate or destroy the object.
  FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
  if (state_ != State::Playing || emitting_ || !particles_.empty()) return;
  // Set before the action runs, so a nested call returns early and a callback that plays the
  // effect again is not overwritten.
  state_ = State::Stopped;
  switch (stopAction_) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      sceneObject().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Destroy(&sceneObject());
      break;
    case ParticleStopAction::Callback:
      sceneObject().SendMessage("OnParticleSystemStopped");
      break;
  }
}

void ParticleSystem::OnEnable() {
  // Only this effect is started; a child's own playOnAwake_ decides for the child.
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
  // Resets directly, without FinishIfDone, so disabling does not run the stop action, and a later
  // Play starts from the beginning.
  particles_.clear();
  emitting_ = false;
  state_ = State::Stopped;
}

void ParticleSystem::LateUpdate() { Simulate(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

Color ParticleSystem::LifetimeColor(float t) const {
  if (colorOverLifetime_.empty()) return Color::White();
  if (colorOverLifetime_.size() == 1) return colorOverLifetime_.front();
  // Keys are spaced evenly over the lifetime: with three, t = 0.75 gives x = 1.5, halfway between
  // keys 1 and 2.
  const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(colorOverLifetime_.size() - 1);
  // At t = 1 x equals the last index; capping i at the second last keeps i + 1 in range and the
  // blend at 1 returns the last key.
  const size_t i = std::min(static_cast<size_t>(x), colorOverLifetime_.size() - 2);
  return LerpColor(colorOverLifetime_[i], colorOverLifetime_[i + 1], x - static_cast<float>(i));
}

float ParticleSystem::LifetimeSize(float t) const {
  if (sizeOverLifetime_.empty()) return 1.f;
  if (sizeOverLifetime_.size() == 1) return sizeOverLifetime_.front();
  // Same even spacing as LifetimeColor: sizes 0, 1, 0.5 at t = 0.25 give x = 0.5 and a size factor
  // of 0.5.
  const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(sizeOverLifetime_.size() - 1);
  const size_t i = std::min(static_cast<size_t>(x), sizeOverLifetime_.size() - 2);
  const float a = sizeOverLifetime_[i], b = sizeOverLifetime_[i + 1];
  return a + (b - a) * (x - static_cast<float>(i));
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  const glm::mat4 toWorld = simulationSpace_ == ParticleSpace::Local ? transform().localToWorldMatrix() : glm::mat4(1);
  // Starts at the first particle with no extent, since a default box could pull in a point where
  // no particle is.
  Bounds b{glm::vec3(toWorld * glm::vec4(particles_.front().position, 1)), glm::vec3(0)};
  float largest = 0;
  for (const Particle& p : particles_) {
    b.Encapsulate(glm::vec3(toWorld * glm::vec4(p.position, 1)));
    largest = std::max(largest, p.size);
  }
  // The loop covers only particle centres, so the box is widened on each side by the largest
  // particle size.
  b.extents += glm::vec3(largest);
  return b;
}

void ParticleSystem::CollectDraws(RenderContext& context) {
  if (particles_.empty()) return;
  const glm::mat4 toWorld = simulationSpace_ == ParticleSpace::Local ? transform().localToWorldMatrix() : glm::mat4(1);
  // A parent mirrored to face the other way scales the particles by -1: their size is its magnitude.
  const float scale = simulationSpace_ == ParticleSpace::Local ? std::abs(transform().lossyScale().x) : 1.f;
  const Transform& cameraTransform = context.camera.transform();
  const glm::vec3 cameraRight = cameraTransform.right(), cameraUp = cameraTransform.up();

  struct Placed {
    glm::vec3 position, velocity;
    float distance;
    const Particle* particle;
  };
  std::vector<Placed> placed;
  placed.reserve(particles_.size());
  for (const Particle& p : particles_) {
    const glm::vec3 world = glm::vec3(toWorld * glm::vec4(p.position, 1));
    // A w of 0 leaves the translation out, as a velocity has no position; it is used below for the
    // stretch direction.
    const glm::vec3 velocity = glm::vec3(toWorld * glm::vec4(p.velocity, 0));
    // Distance is depth along the view direction, not the straight line to the camera. The
    // pointers stay valid because particles_ is not changed in this method.
    placed.push_back({world, velocity, glm::dot(world - context.cameraPosition, context.cameraForward), &p});
  }
  // Far particles first, so alpha blending within the effect looks right.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.distance > b.distance; });

  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  for (const Placed& item : placed) {
    const Particle& p = *item.particle;
    const float t = p.age / p.lifetime;
    const float half = 0.5f * p.size * scale * LifetimeSize(t);
    // Particles shrunk to nothing add no geometry.
    if (half <= 0) continue;
    glm::vec3 right, up;
    // Lies flat in the world's XZ plane, turned about the vertical by the particle's rotation,
    // whatever the camera does.
    if (renderMode_ == ParticleRenderMode::Horizontal) {
      const float a = glm::radians(p.rotation);
      right = glm::vec3(std::cos(a), 0, -std::sin(a)) * half;
      up = glm::vec3(std::sin(a), 0, std::cos(a)) * half;
    } else if (renderMode_ == ParticleRenderMode::Stretched && glm::length(item.velocity) > 1e-5f) {
      const glm::vec3 along = glm::normalize(item.velocity);
      glm::vec3 across = glm::cross(along, context.cameraForward);
      // A particle flying straight along the view has no sideways direction, as the cross product
      // vanishes, so the camera's right stands in. Particles almost at rest are drawn as plain
      // billboards below.
      across = glm::length(across) > 1e-5f ? glm::normalize(across) : cameraRight;
      right = across * half;
      // lengthScale_ is the ratio of length to width: at 2, a quad 1 wide is 2 long.
      up = along * half * lengthScale_;
    } else {
      const float a = glm::radians(p.rotation);
      right = (cameraRight * std::cos(a) + cameraUp * std::sin(a)) * half;
      up = (cameraUp * std::cos(a) - cameraRight * std::sin(a)) * half;
    }
    const Color color = MultiplyColor(p.color, LifetimeColor(t));
    const uint32_t first = static_cast<uint32_t>(positions.size());
    // Corners go bottom left, top left, top right, bottom right, matching the texture coordinates,
    // which makes both triangles wind clockwise from the front.
    positions.insert(positions.end(), {item.position - right - up, item.position - right + up,
                                       item.position + right + up, item.position + right - up});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    for (int i = 0; i < 4; ++i) {
      colors.push_back(color);
      normals.push_back(-context.cameraForward);
    }
    // Indices are offset by the quad's first vertex: the second quad starts at 4 and uses 4, 5, 6
    // and 4, 6, 7.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  if (triangles.empty()) return;
  // quads_ is a member because the command is built from its address after the local arrays are
  // gone. The setters move its version on, which tells the device to refresh the buffers.
  quads_.SetVertices(std::move(positions));
  quads_.SetNormals(std::move(normals));
  quads_.SetUVs(std::move(uv));
  quads_.SetColors(std::move(colors));
  quads_.SetSubMeshCount(1);
  quads_.SetTriangles(std::move(triangles));
  // The corners are already in world space, so the model matrix is the identity; the object's own
  // matrix would apply its transform twice.
  DrawCommand command = MakeCommand(&quads_, 0, 0, glm::mat4(1));
  command.sortPoint = bounds().center;
  context.commands.push_back(command);
}

}  // namespace engine
