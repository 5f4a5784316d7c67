#pragma once
// The young man with the hot dog. Swipes queue steps of one grid cell; he walks them one after
// another, turning to face each, and a wall in the way cancels what is left of the queue. Cars he
// touches are knocked away (he is not hurt). Once he enters the end zone he walks to the girl on
// his own and hands her the hot dog.
#include <deque>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CollisionListener.h"
#include "minigames/RoadCrossGame/GameItem.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace RoadCrossGame {

class Guy final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(Guy)

 public:
  // Seconds one step takes.
  static constexpr float MOVE_TIMER = 0.35f;
  // Fraction per second of the remaining turn.
  static constexpr float ROTATE_RATE = 10;
  // A step asked for while more than this many wait is dropped, so at most three wait.
  static constexpr int MAX_QUEUE = 2;
  // Units per second of the walk to the girl.
  static constexpr float followSpeed = 2.0f;
  // How far ahead a wall stops a step.
  static constexpr float WALL_CHECK_DISTANCE = 1.0f;

  // The model, turned to face the way he walks.
  engine::Ref<engine::Transform> display;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> LoveFX;
  std::shared_ptr<engine::Template> hotDogTemplate;
  // The farthest row he may step to.
  float MaxZ = 8;

  // Taken from the animator's object.
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<HumanAnimationCatcher> catcher;
  // Cells still to walk to, in order.
  std::deque<glm::vec3> destinationList;
  // The cell the last queued step ends in.
  glm::vec3 lastPos{0};
  glm::vec3 nextDestination{0};
  glm::vec3 startPosition{0};
  glm::quat nextRotation{1, 0, 0, 0};
  float ticker = 0;
  bool isMoving = false;
  int characterLayer = -1;
  int carLayer = -1;
  int wallLayer = -1;
  int endLayer = -1;
  // Cleared once he has reached the girl.
  bool _shouldUpdated = true;
  engine::Ref<engine::SceneObject> hotDog;
  glm::vec3 followDirection{0};
  bool isFollowHisLove = false;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  // Puts a hot dog in his right hand and plays "receive".
  void TriggerGetItem();
  // Queues one step (a unit vector on the grid) unless the queue is full, he walks to the girl
  // already, or the step would leave the road.
  void MoveTo(const glm::vec3& step);
  // Whether a cell lies off the road he may walk on.
  bool ReachLimit(const glm::vec3& position) const;

  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  void Step(float dt);
  void TakeNextDestination();
  void Follow(float dt);
  void Turn(float dt);
  void StartGiving();
  void KnockAway(engine::physics::Collider& car);
  void StartFollowing();
  void OnReceivingEnd();
  void OnGiveItemEnd();
  void SetMoving(bool moving);
};

}  // namespace RoadCrossGame
