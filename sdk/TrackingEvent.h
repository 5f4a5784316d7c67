#pragma once
// One tracked game event, stamped when it was raised. Travels as JSON in TrackingMessage and is
// kept, a list of them, in the save file "tracking.bin".
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"

namespace Ostrak {

struct TrackingEvent {
  OSTRAK_RECORD(TrackingEvent)

  std::string eventName;
  std::string value;
  std::int64_t timeInMs = 0;  // milliseconds since 1970-01-01 UTC
  std::string id;             // the session id
  std::string cfgId;
  std::string appVersion;  // buildVersion + "-" + buildNumber

  bool operator==(const TrackingEvent&) const = default;
};

}  // namespace Ostrak
