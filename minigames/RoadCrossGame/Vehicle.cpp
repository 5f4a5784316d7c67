#include "minigames/RoadCrossGame/Vehicle.h"

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/RoadCrossGame/TrafficHandler.h"

namespace RoadCrossGame {

OSTRAK_REGISTER(Vehicle, "RoadCrossGame.Vehicle") {
  type.Base<GameItem>();
  type.Field("type", &Vehicle::type);
  type.Field("baseSpeed", &Vehicle::baseSpeed);
  type.Field("crashSpeed", &Vehicle::crashSpeed);
}

void Vehicle::SetDirection(DIRECTION laneDirection) {
  dir = laneDirection;
  const float edge = TrafficHandler::DISTANCE;
  if (laneDirection == DIRECTION::RIGHT) {
    direction = glm::vec3(1, 0, 0) * baseSpeed;
    spawnPosX = -edge;
    endPosX = edge;
  } else {
    direction = glm::vec3(-1, 0, 0) * baseSpeed;
    spawnPosX = edge;
    endPosX = -edge;
  }
  transform().SetRotation(engine::LookRotation(direction));
}

void Vehicle::Spawn(const glm::vec3& lanePosition) {
  if (sceneObject().activeSelf()) return;
  isCrashed = false;
  transform().SetLocalPosition({spawnPosX, lanePosition.y, lanePosition.z});
  sceneObject().SetActive(true);
}

void Vehicle::TriggerCrash(const glm::vec3& crashDirection) {
  isCrashed = true;
  // The vector is not normalised here, so its length counts: a unit vector at a crashSpeed of 10
  // gives 10 units per second.
  direction = crashDirection * crashSpeed;
}

void Vehicle::UpdateGame(float dt) {
  // Idle copies stay listed in the game between their trips.
  if (!sceneObject().activeInHierarchy()) return;
  if (isCrashed) {
    FlyOff(dt);
    return;
  }
  engine::Transform& placement = transform();
  placement.SetPosition(placement.position() + direction * dt);
  const float x = placement.position().x;
  if (dir == DIRECTION::RIGHT ? x >= endPosX : x <= endPosX) ReachEnd();
}

void Vehicle::Update() {
  // The level's own updates stop when it ends; a car knocked away just before would hang in the
  // air over the result, so it finishes its flight on the engine's frame.
  if (isCrashed && game && HasEnd() && sceneObject().activeInHierarchy()) FlyOff(engine::Time::deltaTime());
}

void Vehicle::FlyOff(float dt) {
  engine::Transform& placement = transform();
  placement.SetPosition(placement.position() + direction * dt);
  placement.Rotate(glm::vec3(1, 0, 0), ROTATE_RATE * dt, engine::Space::Self);
  if (HasLeftTheRoad()) {
    placement.SetLocalRotation(glm::quat(1, 0, 0, 0));
    ReachEnd();
  }
}

bool Vehicle::HasLeftTheRoad() const {
  const glm::vec3 position = transform().position();
  return position.x <= -TrafficHandler::DISTANCE || position.x >= TrafficHandler::DISTANCE ||
         position.y >= CRASH_HEIGHT;
}

void Vehicle::ReachEnd() {
  // A copy runs: the lane clears the car's callback while taking it back.
  if (const auto arrived = reachEndPointEvent) arrived(this);
}

}  // namespace RoadCrossGame
