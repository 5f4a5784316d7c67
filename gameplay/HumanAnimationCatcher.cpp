/*
 * Makes the human event handlers reachable by name through the type registry, with
 * AnimationCatcher as the registered base; an event called by name ends in the callback its
 * handler raises.
 */
#include "gameplay/HumanAnimationCatcher.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(HumanAnimationCatcher, "HumanAnimationCatcher") {
  type.Base<AnimationCatcher>();
  type.Method("OnInfectedStandUpEvent", &HumanAnimationCatcher::OnInfectedStandUpEvent);
  type.Method("OnDeadEndEvent", &HumanAnimationCatcher::OnDeadEndEvent);
  type.Method("OnAttackHitEvent", &HumanAnimationCatcher::OnAttackHitEvent);
  type.Method("OnGiveItemEndEvent", &HumanAnimationCatcher::OnGiveItemEndEvent);
  // The callback behind this one is ReceivingEndEvent, so its name does not follow from the
  // registered string.
  type.Method("OnReceiveItemEndEvent", &HumanAnimationCatcher::OnReceiveItemEndEvent);
  type.Method("OnStartSlapping", &HumanAnimationCatcher::OnStartSlapping);
  type.Method("OnSlappingHit", &HumanAnimationCatcher::OnSlappingHit);
  type.Method("OnEndSlapping", &HumanAnimationCatcher::OnEndSlapping);
  type.Method("OnWriteEndEvent", &HumanAnimationCatcher::OnWriteEndEvent);
}
