/*
 * Turns a stroke into the climber's legs, both the visible tube and the capsules that collide.
 * BeginGame has to come first, because it creates the capsule pools; without them a stroke gives
 * legs that are seen but have no capsules. UpdateMesh then handles each stroke: it refills the
 * mesh, has GenerateCollider cut the stroke into runs, and switches the hip's rotation on.
 * PlaceCapsules gives both legs the same capsule for a run.
 */
#include "minigames/LegDrawGame/Character.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/CharacterModel.h"
#include "minigames/LegDrawGame/Game.h"
#include "minigames/LegDrawGame/Legs.h"
#include "minigames/LegDrawGame/MeshGenerator.h"

namespace LegDrawGame {

OSTRAK_REGISTER(Character, "LegDrawGame.Character") {
  type.Base<GameItem>();
  type.Field("animator", &Character::animator);
  type.Field("leftLeg", &Character::leftLeg);
  type.Field("rightLeg", &Character::rightLeg);
  type.Field("legs", &Character::legs);
  type.Field("rotationSpeed", &Character::rotationSpeed);
  type.Field("legSize", &Character::legSize);
  type.Field("capsule", &Character::capsule);
}

void Character::Awake() { groundLayer = engine::Layers::NameToLayer("Ground"); }

void Character::BeginGame() {
  GameItem::BeginGame();
  if (animator) charHandler = animator->sceneObject().GetComponent<CharacterModel>();
  if (charHandler) charHandler->SetFace(FaceID::NORMAL);
  // An existing pool is kept when BeginGame runs again.
  if (!leftColliderPool && leftLeg)
    leftColliderPool = std::make_unique<SceneObjectPool>(capsule, COLLIDER_POOL_SIZE, &leftLeg->transform());
  if (!rightColliderPool && rightLeg)
    rightColliderPool = std::make_unique<SceneObjectPool>(capsule, COLLIDER_POOL_SIZE, &rightLeg->transform());
  if (legs) legs->SetRotateSpeed(rotationSpeed);
}

void Character::UpdateMesh(const std::vector<glm::vec3>& points) {
  if (HasEnd()) return;
  // The first stroke does not lift him, as isGameBegin is only set further down; each later one
  // does.
  if (isGameBegin) LiftClearOfGround();
  // Created once and refilled by each stroke; both leg holders are given this same mesh.
  if (!mesh) mesh = std::make_shared<engine::Mesh>();
  MeshGenerator::Generate3DLine(points, *mesh, legSize);
  GenerateCollider(points, legSize / 3);
  if (leftLeg) leftLeg->SetSharedMesh(mesh);
  if (rightLeg) rightLeg->SetSharedMesh(mesh);
  isGameBegin = true;
  if (legs) legs->ForceRotate(true);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
}

void Character::LiftClearOfGround() {
  // A negative layer must not reach the shift below, where it would be undefined.
  if (!legs || groundLayer < 0) return;
  const auto hit =
      engine::physics::Physics::Raycast(legs->transform().position(), {0, -1, 0}, MAX_Y, 1u << groundLayer);
  if (!hit || hit->distance >= MAX_Y) return;
  // Only the missing height is added: with the ground 0.5 below the hip he rises by 1.5.
  transform().SetPosition(transform().position() + glm::vec3(0, MAX_Y - hit->distance, 0));
}

void Character::GenerateCollider(const std::vector<glm::vec3>& points, float radius) {
  if (leftColliderPool) leftColliderPool->CleanUpObjects();
  if (rightColliderPool) rightColliderPool->CleanUpObjects();
  const size_t n = points.size();
  // The code below reads points[1], and for an empty stroke the unsigned n - 1 would wrap round to
  // a huge number.
  if (n < 2) return;
  // Cuts the stroke into nearly straight runs, one capsule each.
  size_t start = 0;
  glm::vec3 sum = points[0];
  glm::vec3 reference = points[1] - points[0];
  size_t first = 0;
  while (first < n - 1) {
    size_t walked = 0;
    size_t end = first + 1;
    glm::vec3 segment{0};
    glm::vec3 runSum{0};
    for (;; ++walked) {
      const size_t from = first + walked;
      end = from + 1;
      segment = points[end] - points[from];
      runSum = sum + points[end];
      // The segment that turns too far still belongs to the run it ends, and its direction becomes
      // the next run's reference. With four points and a sharp turn in the segment from 1 to 2,
      // the run ends at point 2 and first becomes 3, which stops the outer loop and leaves the
      // last segment to the check after it.
      if (end >= n - 1 || engine::Mathf::Angle(reference, segment) >= RUN_ANGLE_DEGREES) break;
      sum = runSum;
    }
    // runSum holds the run's starting point and one more for each pass, walked + 2 in all, so this
    // is their mean.
    const glm::vec3 centre = runSum / static_cast<float>(walked + 2);
    PlaceCapsules(centre, points[end] - points[start], radius);
    start = end;
    sum = points[end];
    reference = segment;
    first = end + 1;
  }
  // A run that stops one point short of the end leaves the last segment to nobody: without its own
  // capsule the tip of the leg would sink through the ground.
  if (start == n - 2) PlaceCapsules((points[n - 2] + points[n - 1]) / 2.f, points[n - 1] - points[n - 2], radius);
}

void Character::PlaceCapsules(const glm::vec3& centre, const glm::vec3& span, float radius) {
  // The capsule lies along x, so a span pointing straight up, (0, 1, 0), turns it by 90 degrees.
  const glm::quat turn = engine::AngleAxis(engine::Mathf::SignedAngle({1, 0, 0}, span, {0, 0, 1}), {0, 0, 1});
  for (SceneObjectPool* pool : {leftColliderPool.get(), rightColliderPool.get()}) {
    // A leg without a pool or a free capsule is skipped, and the other is still served.
    auto* collider = pool ? pool->Get<engine::physics::CapsuleCollider>() : nullptr;
    if (!collider) continue;
    engine::Transform& node = collider->transform();
    node.SetLocalPosition(centre);
    node.SetLocalRotation(turn);
    collider->SetRadius(radius);
    collider->SetHeight(glm::length(span));
    collider->sceneObject().SetActive(true);
  }
}

void Character::TriggerWin() {
  if (animator) animator->SetTrigger("win");
  if (charHandler) charHandler->SetFace(FaceID::HAPPY);
}

}  // namespace LegDrawGame
