/*
 * Registers the advertising timing values under their names for reflection and declares the struct
 * as a save record.
 */
#include "sdk/AdsFrequencyDef.h"

#include "engine/core/TypeRegistration.h"
#include "sdk/SaveFormat.h"

namespace Ostrak {

OSTRAK_REGISTER(AdsFrequencyDef, "Ostrak.AdsFrequencyDef") {
  // A value added to the struct needs its own line here to be known by name.
  type.Field("DelayLoadBanner", &AdsFrequencyDef::DelayLoadBanner);
  type.Field("DelayLoadRV", &AdsFrequencyDef::DelayLoadRV);
  type.Field("DelayLoadInt", &AdsFrequencyDef::DelayLoadInt);
  type.Field("Interstitial", &AdsFrequencyDef::Interstitial);
  type.Field("RetryTime", &AdsFrequencyDef::RetryTime);
  type.Field("WaitingTime", &AdsFrequencyDef::WaitingTime);
  type.Field("NumOfRetry", &AdsFrequencyDef::NumOfRetry);
}
OSTRAK_SAVE_RECORD(AdsFrequencyDef);

}  // namespace Ostrak
