#pragma once
// The bodies of the identity, configuration and version requests and the answer the
// configuration and version endpoints give. They travel as JSON, members in field order.
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"

namespace Ostrak {

struct AuthenInfo {
  OSTRAK_RECORD(AuthenInfo)

  std::string advertisingId;
  std::string developerDeviceId;
  std::string bundleId;
  std::string platform;
  std::string country;
  std::string device;
  std::string osVersion;
  std::string ostrakUid;
  std::string socialId;
};

struct RemoteConfigRequestInfo {
  OSTRAK_RECORD(RemoteConfigRequestInfo)

  std::string bundleId;
  std::string ostrakUid;
  std::string platform;
  std::int32_t buildNumber = 0;
};

struct VersionData {
  OSTRAK_RECORD(VersionData)

  std::string bundleId;
  std::string platform;
};

struct ResponseData {
  OSTRAK_RECORD(ResponseData)

  std::string message;
};

}  // namespace Ostrak
