/*
 * Connects to the attribution SDK from two triggers, Init and the return from the background,
 * which share one network check.
 */
#include "sdk/AttributionTracker.h"

#include "engine/core/TypeRegistration.h"
#include "sdk/OstrakSDK.h"
#include "platform/AttributionSdk.h"
#include "sdk/GameInfo.h"

namespace Ostrak {

OSTRAK_REGISTER(AttributionTracker, "Ostrak.AttributionTracker") {
  type.Base<SingletonPersistentAutoCreate<AttributionTracker>>();
  type.Field("attributionAPIKey", &AttributionTracker::attributionAPIKey);
}

void AttributionTracker::Init(const GameInfo& gameInfo) {
  // The key must be stored before connecting, because the SDK instance is looked up by it.
  attributionAPIKey = gameInfo.attributionAPIKey;
  ConnectWhenOnline();
}

void AttributionTracker::OnApplicationPause(bool paused) {
  // Only the resume half of the pause callback connects; going to the background does nothing.
  if (!paused) ConnectWhenOnline();
}

void AttributionTracker::ConnectWhenOnline() {
  if (OstrakSDK::IsInternetConnected()) ConnectAttribution();
}

void AttributionTracker::ConnectAttribution() {
  // Without a usable key there is no instance, and the call ends quietly.
  if (Platform::AttributionSdk* attribution = getAttributionInstance()) attribution->Connect();
}

Platform::AttributionSdk* AttributionTracker::getAttributionInstance() const {
  return Platform::AttributionSdk::GetInstance(attributionAPIKey);
}

}  // namespace Ostrak
