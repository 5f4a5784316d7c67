/*
 * Moves the guy in two modes and handles what he touches. MoveTo queues grid cells, and Step walks
 * them one at a time. Touching the end point switches UpdateGame to Follow, a straight walk to the
 * girl. Touching the character layer stops all updates and plays the hand-over, whose end event
 * gives the hot dog to the game. The position lives on his own transform, the facing on display,
 * which Turn eases towards nextRotation.
 */
#include "minigames/RoadCrossGame/Guy.h"

#include <algorithm>

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Rotation.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "minigames/RoadCrossGame/Game.h"
#include "minigames/RoadCrossGame/TrafficHandler.h"
#include "minigames/RoadCrossGame/Vehicle.h"
#include "sdk/Logger.h"

namespace RoadCrossGame {

namespace {
constexpr const char* kGuyTag = "[RoadCross]";
constexpr glm::vec3 UP{0, 1, 0};
}  // namespace

OSTRAK_REGISTER(Guy, "RoadCrossGame.Guy") {
  type.Base<GameItem>();
  type.Field("display", &Guy::display);
  type.Field("animator", &Guy::animator);
  type.Field("LoveFX", &Guy::LoveFX);
  type.Field("hotDogTemplate", &Guy::hotDogTemplate);
  type.Field("MaxZ", &Guy::MaxZ);
}

void Guy::Awake() {
  if (animator) {
    characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
    catcher = animator->sceneObject().GetComponent<HumanAnimationCatcher>();
  }
  if (catcher) {
    const engine::Ref<Guy> self(this);
    catcher->ReceivingEndEvent = [self] {
      if (Guy* guy = self.get()) guy->OnReceivingEnd();
    };
    catcher->GiveItemEndEvent = [self] {
      if (Guy* guy = self.get()) guy->OnGiveItemEnd();
    };
  } else {
    Ostrak::Logger::Error("The guy's animator has no HumanAnimationCatcher", kGuyTag, &sceneObject());
  }
  characterLayer = engine::Layers::NameToLayer("Character");
  carLayer = engine::Layers::NameToLayer("Obstacle");
  wallLayer = engine::Layers::NameToLayer("Wall");
  endLayer = engine::Layers::NameToLayer("EndPoint");
}

void Guy::BeginGame() {
  GameItem::BeginGame();
  const glm::vec3 position = transform().position();
  // All three equal to his position means standing still: Step sees its goal reached, and the
  // first swipe counts from here.
  lastPos = nextDestination = startPosition = position;
  destinationList.clear();
  ticker = 0;
  isMoving = false;
  _shouldUpdated = true;
  isFollowHisLove = false;
  if (display) nextRotation = display->rotation();
}

void Guy::EndGame() {
  if (catcher) {
    catcher->ReceivingEndEvent = nullptr;
    catcher->GiveItemEndEvent = nullptr;
  }
}

void Guy::UpdateGame(float dt) {
  if (!_shouldUpdated) return;
  if (isFollowHisLove)
    Follow(dt);
  else
    Step(dt);
  Turn(dt);
}

void Guy::TriggerGetItem() {
  if (animator) animator->SetTrigger("receive");
  // A hot dog that exists is kept, so a repeated call plays the animation without making a second
  // one.
  if (hotDog || !hotDogTemplate) return;
  try {
    hotDog = engine::Instantiate(*hotDogTemplate);
  } catch (const engine::AssetError& error) {
    Ostrak::Logger::Error(std::string("Cannot make the hot dog: ") + error.what(), kGuyTag, &sceneObject());
    return;
  }
  if (characterHandler) characterHandler->AttachedToRightHand(hotDog.get(), false);
}

void Guy::MoveTo(const glm::vec3& step) {
  if (isFollowHisLove || destinationList.size() > static_cast<size_t>(MAX_QUEUE)) return;
  // Counted from the end of the queue, so swipes made in mid-step add up: from (0, 0, 0), forward
  // and then right queue (0, 0, 1) and (1, 0, 1).
  const glm::vec3 target = lastPos + step;
  if (ReachLimit(target)) return;
  destinationList.push_back(target);
  lastPos = target;
}

bool Guy::ReachLimit(const glm::vec3& position) const {
  return position.z < 0 || position.x < -TrafficHandler::DISTANCE || position.x > TrafficHandler::DISTANCE ||
         position.z > MaxZ;
}

void Guy::Step(float dt) {
  engine::Transform& placement = transform();
  // Exact comparison works because a step ends by setting this very value. Taking the next cell
  // uses up this frame, and the walk starts on the next one.
  if (placement.position() == nextDestination) {
    if (destinationList.empty())
      SetMoving(false);
    else
      TakeNextDestination();
    return;
  }
  ticker = std::min(ticker + dt, MOVE_TIMER);
  const float t = ticker / MOVE_TIMER;
  // The last frame of a step lands exactly on the cell, so the next step starts from the grid.
  if (t >= 1) {
    placement.SetPosition(nextDestination);
    return;
  }
  placement.SetPosition({engine::Mathf::EaseInOutQuad(startPosition.x, nextDestination.x, t),
                         engine::Mathf::EaseInOutQuad(startPosition.y, nextDestination.y, t),
                         engine::Mathf::EaseInOutQuad(startPosition.z, nextDestination.z, t)});
}

void Guy::TakeNextDestination() {
  const glm::vec3 position = transform().position();
  const glm::vec3 target = destinationList.front();
  destinationList.pop_front();
  const glm::vec3 towards = target - position;
  // No direction can be made from a zero vector, so this target is dropped and the next frame
  // looks at the queue again.
  if (glm::dot(towards, towards) == 0) return;
  nextRotation = engine::LookRotation(towards, UP);
  // A negative layer cannot be shifted into a mask, so the wall test is then skipped. The mask
  // lets the ray hit walls only.
  const bool blocked = wallLayer >= 0 && engine::physics::Physics::Raycast(position, glm::normalize(towards),
                                                                           WALL_CHECK_DISTANCE, 1u << wallLayer)
                                             .has_value();
  if (blocked) {
    // He turns to the wall but stays, and what he had queued beyond it no longer makes sense.
    destinationList.clear();
    // The next swipe must count from where he stands, not from the end of the cleared path.
    lastPos = position;
    return;
  }
  nextDestination = target;
  startPosition = position;
  ticker = 0;
  SetMoving(true);
}

// followDirection comes from world positions but is applied along his own axes; the two agree
// while his root is unrotated, so turn display and not the root.
void Guy::Follow(float dt) { transform().Translate(followDirection * dt, engine::Space::Self); }

void Guy::Turn(float dt) {
  if (!display || display->rotation() == nextRotation) return;
  display->SetRotation(engine::Mathf::Slerp(display->rotation(), nextRotation, dt * ROTATE_RATE));
}

void Guy::SetMoving(bool moving) {
  // Cells walked in a row leave isMoving set, so run is triggered once, and idle only when the
  // queue is empty.
  if (isMoving == moving) return;
  isMoving = moving;
  if (animator) animator->SetTrigger(moving ? "run" : "idle");
}

void Guy::OnTriggerEnter(engine::physics::Collider& other) {
  if (!_shouldUpdated) return;
  const int layer = other.sceneObject().layer();
  // Tested before the isFollowHisLove check, since he meets the girl while following, when cars
  // and the end point no longer count.
  if (layer == characterLayer) {
    StartGiving();
    return;
  }
  if (isFollowHisLove) return;
  if (layer == carLayer)
    KnockAway(other);
  else if (layer == endLayer)
    StartFollowing();
}

void Guy::StartGiving() {
  _shouldUpdated = false;
  destinationList.clear();
  if (animator) {
    animator->SetLayerWeight(1, 0);
    // A run trigger still pending could otherwise pull him out of the give animation.
    animator->ResetTrigger("run");
    animator->SetTrigger("give");
  }
  if (Game* owner = game.get()) owner->StartGiveGirlItem();
}

void Guy::KnockAway(engine::physics::Collider& car) {
  Vehicle* vehicle = car.sceneObject().GetComponentInParent<Vehicle>();
  const glm::vec3 carPosition = vehicle ? vehicle->transform().position() : car.transform().position();
  if (Game* owner = game.get()) owner->TriggerExplosionAt(carPosition);
  if (!vehicle) return;
  const glm::vec3 away = car.transform().position() - transform().position();
  // A car 2 units away along +x gives (1, 0, 0), so TriggerCrash gets (1, 1, 0); with no offset it
  // gets UP alone.
  const glm::vec3 sideways = glm::dot(away, away) > 0 ? glm::normalize(away) : glm::vec3(0);
  vehicle->TriggerCrash(sideways + UP);
}

void Guy::StartFollowing() {
  // Step no longer runs once this is set, so nothing triggers idle while he walks to the girl.
  isFollowHisLove = true;
  const Game* owner = game.get();
  const glm::vec3 towards = owner ? owner->GetGirlPosition() - transform().position() : glm::vec3(0);
  if (glm::dot(towards, towards) == 0) return;
  followDirection = glm::normalize(towards) * followSpeed;
  nextRotation = engine::LookRotation(followDirection, UP);
}

void Guy::OnReceivingEnd() {
  if (animator) animator->SetLayerWeight(1, 1);
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
  if (LoveFX) LoveFX->Play();
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_MAN_HAPPY_1);
}

void Guy::OnGiveItemEnd() {
  if (Game* owner = game.get()) owner->GiveGirlItem(hotDog.get());
  if (animator) animator->SetTrigger("win");
}

}  // namespace RoadCrossGame
