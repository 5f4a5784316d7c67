/*
 * Runs one lane with a timer: UpdateGame fills it, and SpawnVehicle takes a random car from the
 * game, sets it up and sends it off. The car reports back through reachEndPointEvent, and
 * OnDeactiveVehicle then returns it to the game and frees its place in activeVehicles.
 */
#include "minigames/RoadCrossGame/TrafficHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/RoadCrossGame/Game.h"
#include "minigames/RoadCrossGame/Vehicle.h"

namespace RoadCrossGame {

OSTRAK_REGISTER(TrafficHandler, "RoadCrossGame.TrafficHandler") {
  type.Base<GameItem>();
  type.Field("numberOfVehicles", &TrafficHandler::numberOfVehicles);
  type.Field("speed", &TrafficHandler::speed);
  type.Field("startTicker", &TrafficHandler::startTicker);
  type.Field("delaySpawn", &TrafficHandler::delaySpawn);
  type.Field("direction", &TrafficHandler::direction);
}

void TrafficHandler::BeginGame() {
  GameItem::BeginGame();
  _isStarted = true;
  ticker = startTicker;
}

void TrafficHandler::UpdateGame(float dt) {
  if (!_isStarted) return;
  if (ticker < delaySpawn) ticker += dt;
  if (ticker >= delaySpawn && activeVehicles < numberOfVehicles) {
    SpawnVehicle();
    // The wait starts over even when the game had no car to give, so a failed attempt is repeated
    // only after another delaySpawn.
    ticker = 0;
  }
}

void TrafficHandler::SpawnVehicle() {
  Game* owner = game.get();
  if (!owner) return;
  Vehicle* vehicle = owner->GetRandomVehicle();
  if (!vehicle) return;
  // Speed goes first, because SetDirection multiplies it into the velocity; Spawn goes last,
  // because it reads the entry edge SetDirection chose.
  vehicle->SetSpeed(speed);
  vehicle->SetDirection(direction);
  vehicle->reachEndPointEvent = [lane = engine::Ref<TrafficHandler>(this)](Vehicle* arrived) {
    if (TrafficHandler* handler = lane.get()) handler->OnDeactiveVehicle(arrived);
  };
  vehicle->Spawn(transform().position());
  ++activeVehicles;
}

void TrafficHandler::OnDeactiveVehicle(Vehicle* vehicle) {
  if (!vehicle) return;
  vehicle->reachEndPointEvent = nullptr;
  if (Game* owner = game.get()) owner->DeactiveVehicle(vehicle);
  if (activeVehicles > 0) --activeVehicles;
}

}  // namespace RoadCrossGame
