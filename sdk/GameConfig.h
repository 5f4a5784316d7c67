#pragma once
// The remote configuration: level order, rating and push thresholds, cross-promotion switch,
// debug code and advertising timing. It comes as JSON from the backend and in the save form from
// the cache ("save.bin") and the packaged default ("Config/data.bin").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "sdk/AdsFrequencyDef.h"

namespace Ostrak {

struct GameConfig {
  OSTRAK_RECORD(GameConfig)

  std::string cfgId = "localConfig";
  std::int32_t pushNotificationMinLevel = 15;
  std::string debugCode;
  std::int32_t reviewLevel = 5;
  bool showCrossPromote = false;
  std::vector<std::string> levelsData;
  AdsFrequencyDef adsFrequencyDef;

  bool operator==(const GameConfig&) const = default;
};

}  // namespace Ostrak
