#pragma once
// Advertising timing of the remote configuration, in seconds and counts; the ad mediation gives
// each value its meaning.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace Ostrak {

struct AdsFrequencyDef {
  OSTRAK_RECORD(AdsFrequencyDef)

  std::int32_t DelayLoadBanner = 5;
  std::int32_t DelayLoadRV = 5;
  std::int32_t DelayLoadInt = 30;
  std::int32_t Interstitial = 90;
  std::int32_t RetryTime = 10;
  std::int32_t WaitingTime = 10;
  std::int32_t NumOfRetry = 3;

  bool operator==(const AdsFrequencyDef&) const = default;
};

}  // namespace Ostrak
