/*
 * Lists GameConfig's fields for reflection and declares it a save record. A member without a line
 * here is missing from that list, although the defaulted operator== still compares it.
 */
#include "sdk/GameConfig.h"

#include "engine/core/TypeRegistration.h"
#include "sdk/SaveFormat.h"

namespace Ostrak {

OSTRAK_REGISTER(GameConfig, "Ostrak.GameConfig") {
  type.Field("cfgId", &GameConfig::cfgId);
  type.Field("pushNotificationMinLevel", &GameConfig::pushNotificationMinLevel);
  type.Field("debugCode", &GameConfig::debugCode);
  type.Field("reviewLevel", &GameConfig::reviewLevel);
  type.Field("showCrossPromote", &GameConfig::showCrossPromote);
  type.Field("levelsData", &GameConfig::levelsData);
  type.Field("adsFrequencyDef", &GameConfig::adsFrequencyDef);
}
OSTRAK_SAVE_RECORD(GameConfig);

}  // namespace Ostrak
