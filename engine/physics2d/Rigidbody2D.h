#pragma once
// A simulated 2D body. Dynamic bodies fall and collide; kinematic ones move only as code says;
// static ones stay (the type can change at run time). Writing the object's transform teleports
// the body at the next step and keeps its velocity. MovePosition moves a kinematic body there
// over the next step (it pushes what it meets) and teleports the others.
//
// A dynamic body that rests on something below it keeps its height exactly: when a step moves it
// along gravity by no more than a tenth of a millimetre while it stands on a contact, the step's
// movement along gravity is undone. Walkers that compare heights bit for bit rely on this.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::physics2d {

struct Body2DState;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D final : public Component {
  OSTRAK_OBJECT(Rigidbody2D)

 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  glm::vec2 velocity() const;
  void SetVelocity(const glm::vec2& velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  glm::vec2 position() const;
  // Degrees about z.
  float rotation() const;
  void MovePosition(const glm::vec2& position);
  void MoveRotation(float degrees);

  void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // --- used by the 2D world ---
  Body2DState* state() const { return state_; }
  void SetState(Body2DState* state) { state_ = state; }
  uint64_t settingsVersion() const { return settingsVersion_; }
  struct PendingMove {
    bool hasPosition = false, hasRotation = false;
    glm::vec2 position{0};
    float rotation = 0;
  };
  PendingMove TakePendingMove();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SettingsChanged() { ++settingsVersion_; }

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  glm::vec2 velocity_{0};
  float angularVelocity_ = 0;

  PendingMove move_;
  uint64_t settingsVersion_ = 0;
  Body2DState* state_ = nullptr;
};

}  // namespace engine::physics2d
