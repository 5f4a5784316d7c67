/*
 * Builds the world that the physics tests share and turns contact callbacks into text they can
 * compare. The constructor loads layers, resets the static settings and switches, and then creates
 * the 3D and 2D systems on the world; the destructor undoes this with the systems going first.
 * Tests place objects through Make, advance time through Step and read what a ContactRecorder on
 * an object has collected. Condensed shortens such a log where the number of stay reports doesn't
 * matter.
 */
#include "PhysicsTestWorld.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine::physics {

OSTRAK_REGISTER(ContactRecorder, "PhysicsTest.ContactRecorder") { type.Base<Component>(); }

PhysicsTestWorld::PhysicsTestWorld() {
  // The names are fixed here instead of read from the project, so a layer passed to Make or Layer
  // has to be in this list.
  const Json layers = {{"layers",
                        {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Item", "Ghost",
                         "Character", "Ground", "Wall", "Obstacle", "Trigger", "DeadZone", "EndPoint", "Brush"}}};
  // ASSERT_TRUE can't be used in a constructor, since it returns from the function, so a failed
  // load is recorded and construction goes on.
  EXPECT_TRUE(testing_support::Succeeded(Layers::Load(layers)));
  // Settings and both simulation switches are static and outlive a test. They are set before the
  // systems exist, so each test starts from the same values.
  PhysicsSettings::Reset();
  Physics::SetAutoSimulation(true);
  physics2d::Physics2D::SetAutoSimulation(true);
  world.CreateScene("Physics test");
  physics = std::make_unique<PhysicsSystem>(world);
  physics2d = std::make_unique<physics2d::Physics2DSystem>(world);
}

PhysicsTestWorld::~PhysicsTestWorld() {
  // Reset by hand, in reverse order of creation. Left to the members' own destruction, the systems
  // would still be alive while the settings and layers are reset below.
  physics2d.reset();
  physics.reset();
  PhysicsSettings::Reset();
  Physics::SetAutoSimulation(true);
  physics2d::Physics2D::SetAutoSimulation(true);
  Layers::Reset();
}

void PhysicsTestWorld::Step(int steps) {
  // A frame lasts 0.02 s, so Step(50) is one second of simulated time.
  for (int i = 0; i < steps; ++i) world.RunFrame(0.02);
}

SceneObject& PhysicsTestWorld::Make(const std::string& name, const glm::vec3& position, const std::string& layer) {
  SceneObject& object = *SceneObject::Create(name);
  // Position and layer are set before the caller adds a collider or body, so those components
  // start out in the right place.
  object.transform().SetPosition(position);
  object.SetLayer(Layer(layer));
  return object;
}

int PhysicsTestWorld::Layer(const std::string& name) {
  const int layer = Layers::NameToLayer(name);
  // An unknown name fails the test with that name in the message, but the negative number is still
  // returned and the test runs on.
  EXPECT_GE(layer, 0) << name;
  return layer;
}

void ContactRecorder::OnCollisionEnter(const Collision& collision) {
  events.push_back("collision enter " + collision.sceneObject->name());
  // The collision is stored by value, so a test can look at its details after the callback has
  // returned.
  collisions.push_back(collision);
}
void ContactRecorder::OnCollisionStay(const Collision& collision) {
  events.push_back("collision stay " + collision.sceneObject->name());
  collisions.push_back(collision);
}
void ContactRecorder::OnCollisionExit(const Collision& collision) {
  events.push_back("collision exit " + collision.sceneObject->name());
  collisions.push_back(collision);
}
void ContactRecorder::OnTriggerEnter(Collider& other) {
  events.push_back("trigger enter " + other.sceneObject().name());
}
void ContactRecorder::OnTriggerStay(Collider& other) { events.push_back("trigger stay " + other.sceneObject().name()); }
void ContactRecorder::OnTriggerExit(Collider& other) { events.push_back("trigger exit " + other.sceneObject().name()); }
// The 2D callbacks add to the event log alone, and the "2d" in their text keeps them apart from 3D
// reports of the same object.
void ContactRecorder::OnCollisionEnter2D(const physics2d::Collision2D& collision) {
  events.push_back("collision2d enter " + collision.sceneObject->name());
}
void ContactRecorder::OnCollisionExit2D(const physics2d::Collision2D& collision) {
  events.push_back("collision2d exit " + collision.sceneObject->name());
}
void ContactRecorder::OnTriggerEnter2D(physics2d::Collider2D& other) {
  events.push_back("trigger2d enter " + other.sceneObject().name());
}
void ContactRecorder::OnTriggerExit2D(physics2d::Collider2D& other) {
  events.push_back("trigger2d exit " + other.sceneObject().name());
}

std::vector<std::string> Condensed(const std::vector<std::string>& events) {
  std::vector<std::string> condensed;
  // An event is dropped if it equals the last one kept and is a stay. "enter A, stay A, stay A,
  // exit A" becomes "enter A, stay A, exit A". A doubled enter or exit is kept so that it shows,
  // and stays of A and B that alternate are kept too.
  for (const std::string& event : events)
    if (condensed.empty() || condensed.back() != event || event.find(" stay ") == std::string::npos)
      condensed.push_back(event);
  return condensed;
}

}  // namespace engine::physics
