#pragma once
// A simulated 3D body. Its colliders are those on its object and below it (down to the next
// body). The centre of mass and the inertia follow from the colliders, the mass is the one set.
//
// Placement: writing the object's transform teleports the body at the next step and keeps its
// velocity; MovePosition / MoveRotation move a kinematic body there over the next step (so it
// pushes what it meets) and teleport a dynamic one.
//
// Forces: Force and Acceleration act over the next step; Impulse and VelocityChange change the
// velocity at once. Torques likewise, about the centre of mass and through the inertia tensor.
// Drag slows the velocity by the factor max(0, 1 − drag·dt) every step (likewise angular drag),
// and the angular speed never exceeds maxAngularVelocity.
//
// Explosion force (AddExplosionForce(force, position, radius, upwardsModifier, mode)): with d the
// distance from position to the body's centre of mass, a body with d > radius (radius > 0) gets
// nothing; otherwise the force is force·(1 − d/radius) (force itself when radius is 0), applied
// at the centre of mass along the direction from position − (0, upwardsModifier, 0) to the
// centre of mass (straight up when they coincide), in the given mode.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine::physics {

struct BodyState;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bit flags; freezes are along and about the world axes.
namespace RigidbodyConstraints {
enum : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
}

class Rigidbody final : public Component {
  OSTRAK_OBJECT(Rigidbody)

 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);
  bool freezeRotation() const {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
  }
  void SetFreezeRotation(bool freeze);
  // rad/s; new bodies start with the project's default.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit < 0 ? 0 : limit; }

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // rad/s about the world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  glm::vec3 position() const;
  glm::quat rotation() const;
  // Teleports body and object at once.
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  // Centre of mass in the object's local space, and in the world.
  glm::vec3 centerOfMass() const;
  glm::vec3 worldCenterOfMass() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A force along the body's own axes.
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // --- used by the physics world ---
  BodyState* state() const { return state_; }
  void SetState(BodyState* state) { state_ = state; }
  struct PendingForces {
    glm::vec3 force{0}, acceleration{0}, torque{0}, angularAcceleration{0};
    bool any = false;
  };
  PendingForces TakePendingForces();
  struct PendingMove {
    bool hasPosition = false, hasRotation = false;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
  };
  PendingMove TakePendingMove();
  uint64_t settingsVersion() const { return settingsVersion_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SettingsChanged() { ++settingsVersion_; }

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_;
  // The velocities while the body is outside a world; the body's own once it is in one.
  glm::vec3 velocity_{0};
  glm::vec3 angularVelocity_{0};

  PendingForces pending_;
  PendingMove move_;
  uint64_t settingsVersion_ = 0;
  BodyState* state_ = nullptr;
};

}  // namespace engine::physics
