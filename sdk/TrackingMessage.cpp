/*
 * Registers the eight fields of the tracking record under the names the reflection code knows them
 * by; those names become the JSON members of the post, so renaming one changes what is sent.
 */
#include "sdk/TrackingMessage.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

OSTRAK_REGISTER(TrackingMessage, "Ostrak.TrackingMessage") {
  type.Field("bundleId", &TrackingMessage::bundleId);
  type.Field("country", &TrackingMessage::country);
  type.Field("device", &TrackingMessage::device);
  type.Field("platform", &TrackingMessage::platform);
  type.Field("ostrakUid", &TrackingMessage::ostrakUid);
  type.Field("osVersion", &TrackingMessage::osVersion);
  type.Field("ostrakSdkVersion", &TrackingMessage::ostrakSdkVersion);
  type.Field("subMessages", &TrackingMessage::subMessages);
}

}  // namespace Ostrak
