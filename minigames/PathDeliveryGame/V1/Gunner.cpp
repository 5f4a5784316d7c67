/*
 * Moves a guard and looks for a courier to shoot. Each update follows the path or turns on the
 * spot, then tests the nearest courier for range, cone and cover. A sighting freezes both sides:
 * the guard stops updating, and the courier is put in DETECTED, which halts its walk. The bullet
 * leaves later, when the shooting clip's event calls Shoot, so target must be kept until then.
 * BeginGame has to run first, as it sets the event callback, the courier list and the flag that
 * lets updates through.
 */
#include "minigames/PathDeliveryGame/V1/Gunner.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/FieldOfView.h"
#include "gameplay/MovingObject.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "gameplay/TurningObject.h"
#include "minigames/PathDeliveryGame/V1/Character.h"
#include "minigames/PathDeliveryGame/V1/Game.h"
#include "ui/HapticFeedback.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(Gunner, "PathDeliveryGame.V1.Gunner") {
  type.Base<GameItem>();
  type.Field("path", &Gunner::path);
  type.Field("turningObj", &Gunner::turningObj);
  type.Field("display", &Gunner::display);
  type.Field("animator", &Gunner::animator);
  type.Field("catcher", &Gunner::catcher);
  type.Field("fov", &Gunner::fov);
  type.Field("muzzleParticle", &Gunner::muzzleParticle);
  type.Field("range", &Gunner::range);
}

namespace {

// Sight is taken at chest height, over the floor's edges but not over walls.
constexpr float EYE_HEIGHT = 0.8f;

}  // namespace

void Gunner::BeginGame() {
  GameItem::BeginGame();
  engine::Transform& turned = display ? *display : transform();
  if (turningObj) turningObj->SetupNextRotation(turned.rotation());
  // The red fan on the ground shows the player what the guard sees.
  if (fov && fov->meshFilter && !fov->mesh) fov->UpdateMesh();
  Subscribe(true);
  characters.clear();
  // This is a copy of the game's list, so couriers added to the game later would not be noticed.
  if (Game* owner = game.get()) characters = owner->chars;
  isBegin = true;
}

void Gunner::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

void Gunner::Subscribe(bool subscribe) {
  SoliderAnimationCatcher* events = catcher.get();
  if (!events) return;
  // The callback holds a Ref and checks it on each event instead of relying on a bare pointer to
  // the guard.
  const engine::Ref<Gunner> self(this);
  events->ThrowEvent = subscribe ? SoliderAnimationCatcher::Callback([self] {
    if (Gunner* guard = self.get()) guard->Shoot();
  })
                                 : nullptr;
}

void Gunner::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  // Once isShooting is set, the guard no longer moves, turns or searches.
  if (isShooting || !isBegin) return;
  engine::Transform& turned = display ? *display : transform();
  const glm::quat r0 = turned.rotation();
  glm::quat r = r0;
  // A path takes precedence: turningObj is consulted only when there is none.
  if (path) {
    const glm::vec3 from = turned.position();
    const glm::vec3 next = path->GetPosition(dt, from);
    if (next != from) {
      const glm::vec3 move = next - from;
      // A step with almost no horizontal part gives no usable heading, so the old rotation is
      // kept.
      if (glm::length(glm::vec2(move.x, move.z)) > 1e-6f) r = engine::LookRotation(move);
      turned.SetPosition(next);
      // The triggers are sent on a change between standing and walking, not on every frame of the
      // walk.
      if (!isWalking && animator) animator->SetTrigger("walk");
      isWalking = true;
    } else if (isWalking) {
      if (animator) animator->SetTrigger("idle");
      isWalking = false;
    }
  } else if (turningObj) {
    r = turningObj->GetRotation(dt, r0);
  }
  // The guard eases towards the new heading: at 0.02 s per frame it covers 0.2 of the remaining
  // turn.
  if (r != r0) turned.SetRotation(engine::Mathf::Slerp(r0, r, dt * ROTATE_RATE));

  Character* courier = NearestCourier();
  // Only the nearest courier is tested, so one hidden behind a wall is not passed over for another
  // farther away.
  if (!courier || !CanSee(*courier)) return;
  if (animator) animator->SetTrigger("shoot");
  // Facing comes after the eased turn above and replaces it, so the guard points straight at the
  // courier when the shot starts.
  Face(courier->transform().position());
  courier->SetState(Character::STATE::DETECTED);
  courier->FaceFlat(turned.position());
  isShooting = true;
  target = courier;
}

// Couriers that vanished or died are not there to be seen: a guard must not shoot at the pop of
// a delivered courier, nor let a dead one hide a live one farther off.
Character* Gunner::NearestCourier() const {
  const glm::vec3 from = display ? display->position() : transform().position();
  Character* nearest = nullptr;
  // Starting from infinity lets any courier at a finite distance win the first comparison; with no
  // candidate the result stays null. On a tie the earlier one in the list is kept.
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Ref<Character>& ref : characters) {
    Character* courier = ref.get();
    if (!courier || courier->IsGone()) continue;
    const float distance = glm::distance(courier->transform().position(), from);
    if (distance < best) {
      best = distance;
      nearest = courier;
    }
  }
  return nearest;
}

bool Gunner::CanSee(const Character& courier) const {
  const glm::vec3 from = display ? display->position() : transform().position();
  const glm::vec3 to = courier.transform().position();
  // The distance and cone tests come before the raycast, so it is run only for a courier who
  // passes both. A guard without a field of view sees nobody.
  if (glm::distance(to, from) >= range || !fov || !fov->CheckHit(to)) return false;
  const glm::vec3 eye = from + glm::vec3(0, EYE_HEIGHT, 0);
  // Both ends are raised by the same height, so the ray runs parallel to the line between their
  // positions.
  const glm::vec3 toCourier = to + glm::vec3(0, EYE_HEIGHT, 0) - eye;
  const float distance = glm::length(toCourier);
  // Standing on the same spot counts as seen, and returning here avoids dividing by a zero length
  // below.
  if (distance < 1e-5f) return true;
  static const uint32_t walls = engine::Layers::GetMask({"Wall", "Obstacle"});
  // The ray ends at the courier, so a wall behind it does not matter, and trigger colliders do not
  // block the view.
  return !engine::physics::Physics::Raycast(eye, toCourier / distance, distance, walls,
                                            engine::physics::QueryTriggerInteraction::Ignore);
}

void Gunner::Face(const glm::vec3& point) {
  engine::Transform& turned = display ? *display : transform();
  glm::vec3 aim = point;
  // Using the guard's own height keeps it upright when the courier stands higher or lower.
  aim.y = turned.position().y;
  if (glm::distance(aim, turned.position()) > 1e-5f) turned.LookAt(aim);
}

void Gunner::Shoot() {
  Game* owner = game.get();
  // The courier may be gone by the time the clip reaches its event, in which case no bullet is
  // fired.
  Character* courier = target.get();
  if (!owner || !courier) return;
  HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
  // Without a muzzle effect the shot starts from the guard's own position.
  const glm::vec3 muzzle = muzzleParticle ? muzzleParticle->transform().position() : transform().position();
  owner->FireBullet(muzzle, *courier);
}

}  // namespace PathDeliveryGame::V1
