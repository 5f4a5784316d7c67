#pragma once
// The body of one tracking post: the device, then a batch of events, oldest first.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "sdk/TrackingEvent.h"

namespace Ostrak {

struct TrackingMessage {
  OSTRAK_RECORD(TrackingMessage)

  std::string bundleId;
  std::string country;
  std::string device;
  std::string platform;
  std::string ostrakUid;
  std::string osVersion;
  std::string ostrakSdkVersion;
  std::vector<TrackingEvent> subMessages;
};

}  // namespace Ostrak
