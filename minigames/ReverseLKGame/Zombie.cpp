/*
 * Moves a zombie through its life as a state machine: SetState does the work of entering a state,
 * UpdateGame the work of each frame in it. Appearing, walking and attacking follow one another by
 * time and distance. Death comes from outside, and the end of its animation starts the dissolve,
 * after which the game takes the zombie back. SetInfo must have set the target, velocity and range
 * before the walk begins.
 */
#include "minigames/ReverseLKGame/Zombie.h"

#include <algorithm>
#include <array>

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ui/HapticFeedback.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "minigames/ReverseLKGame/Game.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(Zombie, "ReverseLKGame.Zombie") {
  type.Base<GameItem>();
  type.Field("animator", &Zombie::animator);
  type.Field("animatorEventCatcher", &Zombie::animatorEventCatcher);
  type.Field("display", &Zombie::display);
  type.Field("fxPoint", &Zombie::fxPoint);
  type.Field("meshRenderer", &Zombie::meshRenderer);
  type.Field("dissolveTexture", &Zombie::dissolveTexture);
}

namespace {
// The blows a landed attack may sound like.
constexpr std::array kAttackHitSounds = {SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_2,
                                         SoundIDs::SFX_IMPACT_HARD_3, SoundIDs::SFX_IMPACT_PUNCH};
}  // namespace

void Zombie::BeginGame() {
  GameItem::BeginGame();
  // Fully dissolved: it fades in while it appears.
  materials.Prepare(meshRenderer.get(), dissolveTexture, 1);
  SetState(STATE::APPEAR);
  Subscribe(true);
}

void Zombie::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

// The callbacks capture this, so EndGame clears them and a late animation event finds nothing to
// call.
void Zombie::Subscribe(bool subscribe) {
  ZombieAnimationCatcher* events = animatorEventCatcher.get();
  if (!events) return;
  events->DeadEndEvent = subscribe ? ZombieAnimationCatcher::Callback([this] {
    if (state != STATE::DISAPPEAR) SetState(STATE::DISAPPEAR);
  })
                                   : nullptr;
  events->AttackHitEvent = subscribe ? ZombieAnimationCatcher::Callback([this] { OnAttackHit(); }) : nullptr;
}

void Zombie::SetInfo(const glm::vec3& spawnPosition, const glm::vec3& target, float walkSpeed, float attackRange) {
  transform().SetPosition(spawnPosition);
  targetPosition = target;
  speed = walkSpeed;
  range = attackRange;
  if (display) {
    glm::vec3 look = target;
    look.y = display->position().y;
    display->LookAt(look);
  }
  const glm::vec3 toTarget = target - spawnPosition;
  // Normalizing a zero vector would give NaN, so a zombie placed on its target gets no velocity.
  // With an offset of (3, 0, 4) and speed 2 the velocity is (1.2, 0, 1.6).
  direction = glm::length(toTarget) > 0 ? glm::normalize(toTarget) * speed : glm::vec3(0);
}

void Zombie::SetState(STATE newState) {
  // Repeating the current state must not fire its trigger or restart its ticker again.
  if (state == newState) return;
  state = newState;
  const auto trigger = [this](const char* name) {
    if (animator) animator->SetTrigger(name);
  };
  switch (state) {
    case STATE::APPEAR:
      trigger("idle");
      ticker = 1;
      break;
    case STATE::CHASING:
      trigger("walk");
      break;
    case STATE::ATTACK:
      trigger("attack");
      break;
    case STATE::DEAD:
      trigger("die");
      break;
    case STATE::WIN:
      trigger("win");
      break;
    case STATE::DISAPPEAR:
      ticker = 0;
      break;
    case STATE::NONE:
      break;
  }
}

void Zombie::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  switch (state) {
    case STATE::APPEAR:
      ticker = std::max(ticker - dt, 0.0f);
      // The amount runs from 2 to 0, so it drops below 1, fully dissolved, only in the last half
      // second: 0.25 s left gives 0.5.
      materials.SetAmount(2 * ticker);
      if (ticker == 0) SetState(STATE::CHASING);
      break;
    case STATE::CHASING:
      transform().SetPosition(transform().position() + direction * dt);
      if (glm::distance(transform().position(), targetPosition) <= range) SetState(STATE::ATTACK);
      break;
    case STATE::DISAPPEAR:
      ticker = std::min(ticker + dt, DISSOLVE_TIMER);
      // Doubling maps the 0 to 0.5 s of DISSOLVE_TIMER onto 0 to 1, ending fully dissolved.
      materials.SetAmount(2 * ticker);
      if (ticker >= DISSOLVE_TIMER) {
        if (Game* owner = game.get()) owner->DeactiveZombie(*this);
        // NONE has no step here, so the zombie is handed back once and not on every later frame.
        state = STATE::NONE;
      }
      break;
    default:
      break;
  }
}

void Zombie::OnAttackHit() {
  HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlaySFX(kAttackHitSounds[static_cast<size_t>(engine::Random::Range(0, int(kAttackHitSounds.size())))]);
  if (Game* owner = game.get()) owner->SetState(Game::STATE::RESULT);
}

glm::vec3 Zombie::AimPoint() const { return fxPoint ? fxPoint->position() : transform().position(); }

}  // namespace ReverseLKGame
