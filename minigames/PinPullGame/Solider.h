#pragma once
// The thief: throws at a man he sees or meets, chases a girl he sees and carries her off when he
// reaches her (the level is lost a second later). Touched by the father he turns into a duck that
// dissolves away.
#include <memory>
#include <vector>

#include "gameplay/DissolveMaterials.h"
#include "minigames/PinPullGame/Character.h"

class SoliderAnimationCatcher;

namespace engine {
class ParticleSystem;
class Renderer;
class SceneObject;
class Texture;
class Transform;
namespace physics2d {
class Rigidbody2D;
}
}  // namespace engine

namespace PinPullGame::V2 {

class Solider final : public Character {
  OSTRAK_OBJECT(Solider)

 public:
  // From reaching a girl to losing the level.
  static constexpr float FINISH_TIMER = 1.0f;
  // From the father's strike to the end of the dissolve.
  static constexpr float DISAPPEAR_TIMER = 1.0f;

  // Scene: the renderer that dissolves away, its noise, where thrown bullets start, the duck he
  // turns into, his normal look, the puff of his defeat and where a caught girl is carried.
  engine::Ref<engine::Renderer> meshRenderer;
  std::shared_ptr<engine::Texture> dissolveTexture;
  engine::Ref<engine::Transform> bulletPoint;
  engine::Ref<engine::SceneObject> DuckObj;
  engine::Ref<engine::SceneObject> ThiefObj;
  engine::Ref<engine::ParticleSystem> pExplosion;
  engine::Ref<engine::Transform> dummyParent;
  engine::Ref<SoliderAnimationCatcher> catcher;
  float ticker = 0;
  // The renderer's own copies of its materials, which the dissolve eats through.
  DissolveMaterials materials;
  engine::Ref<engine::physics2d::Rigidbody2D> body;
  engine::Ref<Character> target;

  void Awake() override;
  void OnDestroy() override;
  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;
  ROLE GetRole() const override { return ROLE::DOCTOR; }
  bool CheckHitTarget(Character* seen) override;
  void TriggerHitOtherCharacter(Character& other) override;
  void TriggerDead() override;
  void TriggerPinRunning() override;

 private:
  // Busy with a girl, a man or his own end: locks leave him be and contacts change nothing.
  bool IsBusy() const { return state == STATE::FINISH || state == STATE::ATTACK || state == STATE::DEAD; }
  void StartAttack(Character& man);
  void Throw();
  void Catch();
  void SetDissolve(float amount);
  void Unsubscribe();
};

}  // namespace PinPullGame::V2
