#pragma once
// The soldier in the middle: once a zombie is out he shoots every shootTimer seconds, always at the
// oldest zombie nobody has aimed at yet; when a zombie's attack lands he falls, and the level is
// won when his fall has played.
#include "engine/core/Object.h"
#include "minigames/ReverseLKGame/GameItem.h"

class SoliderAnimationCatcher;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace ReverseLKGame {

class Zombie;

class Solider final : public GameItem {
  OSTRAK_OBJECT(Solider)

 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<SoliderAnimationCatcher> animationEventCatcher;
  // At the muzzle: bullets start where it is.
  engine::Ref<engine::ParticleSystem> gunShotFX;
  engine::Ref<engine::ParticleSystem> deadFX;
  float shootTimer = 1;

  float ticker = 0;
  engine::Ref<Zombie> target;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  // Shooting enabled: a zombie is out.
  void StartGame() { _start = true; }
  void Shoot();
  void TriggerDead();
  bool IsDead() const { return _isDead; }

 private:
  void Subscribe(bool subscribe);
  void OnThrow();
  void OnBulletArrived();

  bool _start = false;
  bool _isDead = false;
  // A shot is on its way: the timer waits for it.
  bool _isShooting = false;
};

}  // namespace ReverseLKGame
