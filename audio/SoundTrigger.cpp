/*
 * Plays the component's own sound once as an effect, and does nothing for EMPTY or when there is
 * no SoundSystem instance.
 */
#include "audio/SoundTrigger.h"

#include "audio/SoundSystem.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(SoundTrigger, "SoundTrigger") {
  type.Base<engine::Component>();
  type.Field("ID", &SoundTrigger::ID);
  type.Method("TriggerSFX", &SoundTrigger::TriggerSFX);
}

void SoundTrigger::TriggerSFX() {
  if (ID == SoundIDs::EMPTY) return;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->Play(SoundType::SFX, ID, false);
}
