#pragma once
// A car of a lane: it drives across the road at its lane's speed and, once it has reached the far
// edge, tells its lane so that it goes back to its pool. A car the guy walks into is knocked away:
// it flies off spinning until it has left the road band or risen high enough, then goes back too.
#include <functional>

#include <glm/glm.hpp>

#include "minigames/RoadCrossGame/GameItem.h"
#include "minigames/RoadCrossGame/RoadCrossTypes.h"

namespace RoadCrossGame {

class Vehicle final : public GameItem {
  OSTRAK_OBJECT(Vehicle)

 public:
  // Degrees per second of the spin while flying off.
  static constexpr float ROTATE_RATE = 200;
  // A knocked-away car is done once it is this high.
  static constexpr float CRASH_HEIGHT = 10;

  // Which pool the car belongs to.
  VEHICLE_TYPE type = VEHICLE_TYPE::POLICE_CAR;

  // Set by the lane that spawned the car: called once the car is off the road.
  std::function<void(Vehicle*)> reachEndPointEvent;
  float baseSpeed = 1;
  float crashSpeed = 10;
  // The car's velocity.
  glm::vec3 direction{0};
  DIRECTION dir = DIRECTION::LEFT;
  float spawnPosX = 0;
  float endPosX = 0;
  bool isCrashed = false;

  // Drives along the lane's direction at baseSpeed, entering at one edge and leaving at the other.
  void SetDirection(DIRECTION laneDirection);
  void SetSpeed(float speed) { baseSpeed = speed; }
  // Puts an idle car at its entry edge on the lane and starts it.
  void Spawn(const glm::vec3& lanePosition);
  // Knocked away: the new velocity is crashDirection x crashSpeed.
  void TriggerCrash(const glm::vec3& crashDirection);

  void UpdateGame(float dt) override;
  void Update() override;

 private:
  void FlyOff(float dt);
  bool HasLeftTheRoad() const;
  void ReachEnd();
};

}  // namespace RoadCrossGame
