#pragma once
// The woman the song is for: once the melody is complete she walks left towards the man and stops
// to listen when she meets him; she celebrates with hearts when the song is over.
#include <cstdint>

#include "engine/physics/CollisionListener.h"
#include "minigames/WriteSong/GameItem.h"

class CharacterModel;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace WriteSong {

class Girl final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(Girl)

 public:
  // World units per second.
  static constexpr float SPEED = 2.0f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::ParticleSystem> pHeart;
  bool shouldMoveForward = false;
  std::int32_t characterLayer = -1;

  void Awake() override;
  void BeginGame() override;
  void UpdateGame(float dt) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

  void TriggerRun();
  void TriggerWin();
};

}  // namespace WriteSong
