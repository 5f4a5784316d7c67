/*
 * Makes four handlers reachable by name through the type registry, with AnimationCatcher as the
 * registered base; each raises the callback of the matching name.
 */
#include "gameplay/ZombieAnimationCatcher.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(ZombieAnimationCatcher, "ZombieAnimationCatcher") {
  type.Base<AnimationCatcher>();
  type.Method("OnThrowEvent", &ZombieAnimationCatcher::OnThrowEvent);
  type.Method("OnAttackHitEvent", &ZombieAnimationCatcher::OnAttackHitEvent);
  type.Method("OnDeadEndEvent", &ZombieAnimationCatcher::OnDeadEndEvent);
  type.Method("OnGiveItemEndEvent", &ZombieAnimationCatcher::OnGiveItemEndEvent);
}
