/*
 * Makes the three handlers reachable by name through the type registry; each raises its own
 * callback on the instance.
 */
#include "gameplay/SoliderAnimationCatcher.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(SoliderAnimationCatcher, "SoliderAnimationCatcher") {
  type.Base<AnimationCatcher>();
  type.Method("OnDeadEndEvent", &SoliderAnimationCatcher::OnDeadEndEvent);
  type.Method("OnThrowEvent", &SoliderAnimationCatcher::OnThrowEvent);
  type.Method("OnCatchedEvent", &SoliderAnimationCatcher::OnCatchedEvent);
}
