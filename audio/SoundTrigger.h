#pragma once
// Lets scene data play a sound: buttons and animation events bind TriggerSFX.
#include "audio/SoundIDs.h"
#include "engine/core/Component.h"

class SoundTrigger final : public engine::Component {
  OSTRAK_OBJECT(SoundTrigger)

 public:
  SoundIDs ID = SoundIDs::EMPTY;

  void TriggerSFX();
};
