/*
 * Registers the three shared animation events under their method names, the names by which clips
 * call them.
 */
#include "gameplay/AnimationCatcher.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(AnimationCatcher, "AnimationCatcher") {
  type.Base<engine::Component>();
  type.Method("OnWinEndEvent", &AnimationCatcher::OnWinEndEvent);
  type.Method("OnLoseEndEvent", &AnimationCatcher::OnLoseEndEvent);
  type.Method("OnSpittingEvent", &AnimationCatcher::OnSpittingEvent);
}
