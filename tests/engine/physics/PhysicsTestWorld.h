#pragma once
// A world with both physics systems and a fixed set of layer names, stepped one physics step per
// frame; plus a component that writes down every contact report it hears.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "support/Succeeded.h"

namespace engine::physics2d {
class Physics2DSystem;
}

namespace engine::physics {

class PhysicsSystem;

class PhysicsTestWorld : public ::testing::Test {
 protected:
  PhysicsTestWorld();
  ~PhysicsTestWorld() override;

  // One frame of exactly one physics step.
  void Step(int steps = 1);
  SceneObject& Make(const std::string& name, const glm::vec3& position = glm::vec3(0),
                    const std::string& layer = "Default");
  static int Layer(const std::string& name);

  World world;
  std::unique_ptr<PhysicsSystem> physics;
  std::unique_ptr<physics2d::Physics2DSystem> physics2d;
};

// Writes "<event> <other object's name>" for each report, in order.
class ContactRecorder final : public Component, public CollisionListener, public physics2d::CollisionListener2D {
  OSTRAK_OBJECT(ContactRecorder)

 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void Clear() {
    events.clear();
    collisions.clear();
  }

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter2D(const physics2d::Collision2D& collision) override;
  void OnCollisionExit2D(const physics2d::Collision2D& collision) override;
  void OnTriggerEnter2D(physics2d::Collider2D& other) override;
  void OnTriggerExit2D(physics2d::Collider2D& other) override;
};

// The events with stays of the same kind run together: "enter A", "stay A" x n -> "stay A".
std::vector<std::string> Condensed(const std::vector<std::string>& events);

}  // namespace engine::physics
