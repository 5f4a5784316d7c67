#pragma once
// One lane of traffic; its position marks the lane. It sends a car across every delaySpawn seconds
// while fewer than numberOfVehicles of its cars are on the road.
#include "minigames/RoadCrossGame/GameItem.h"
#include "minigames/RoadCrossGame/RoadCrossTypes.h"

namespace RoadCrossGame {

class Vehicle;

class TrafficHandler final : public GameItem {
  OSTRAK_OBJECT(TrafficHandler)

 public:
  // Half the width of the road: cars enter and leave at x = -DISTANCE and +DISTANCE.
  static constexpr float DISTANCE = 7.0f;

  // Most cars of this lane on the road at once.
  int numberOfVehicles = 1;
  float speed = 1;
  // The spawn timer's value when the level begins: at delaySpawn or more the first car goes at once.
  float startTicker = 1;
  // Seconds between two cars.
  float delaySpawn = 1;
  DIRECTION direction = DIRECTION::LEFT;

  int activeVehicles = 0;
  bool _isStarted = false;
  float ticker = 0;

  void BeginGame() override;
  void UpdateGame(float dt) override;

  void SpawnVehicle();
  // The car is off the road: back to its pool, and the lane may send another.
  void OnDeactiveVehicle(Vehicle* vehicle);
};

}  // namespace RoadCrossGame
