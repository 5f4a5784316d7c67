/*
 * Registers the fields of the request and answer records, which is what lets them be turned into
 * JSON and back. Each record stands alone and holds only data.
 */
#include "sdk/BackendMessages.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

// The order of these lines is the order of the members in the JSON, so moving one changes the
// request body.
OSTRAK_REGISTER(AuthenInfo, "Ostrak.AuthenInfo") {
  type.Field("advertisingId", &AuthenInfo::advertisingId);
  type.Field("developerDeviceId", &AuthenInfo::developerDeviceId);
  type.Field("bundleId", &AuthenInfo::bundleId);
  type.Field("platform", &AuthenInfo::platform);
  type.Field("country", &AuthenInfo::country);
  type.Field("device", &AuthenInfo::device);
  type.Field("osVersion", &AuthenInfo::osVersion);
  type.Field("ostrakUid", &AuthenInfo::ostrakUid);
  type.Field("socialId", &AuthenInfo::socialId);
}

OSTRAK_REGISTER(RemoteConfigRequestInfo, "Ostrak.RemoteConfigRequestInfo") {
  type.Field("bundleId", &RemoteConfigRequestInfo::bundleId);
  type.Field("ostrakUid", &RemoteConfigRequestInfo::ostrakUid);
  type.Field("platform", &RemoteConfigRequestInfo::platform);
  // The one number among these records; the other fields are strings.
  type.Field("buildNumber", &RemoteConfigRequestInfo::buildNumber);
}

OSTRAK_REGISTER(VersionData, "Ostrak.VersionData") {
  type.Field("bundleId", &VersionData::bundleId);
  type.Field("platform", &VersionData::platform);
}

OSTRAK_REGISTER(ResponseData, "Ostrak.ResponseData") { type.Field("message", &ResponseData::message); }

}  // namespace Ostrak
