#pragma once
// One tracked game event, stamped when it was raised. Travels as JSON in TrackingMessage and is
// kept, a list of them, in the save file "tracking.bin".
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"

namespace Ostrak {

struct TrackingEvent {
  OSTRAK_RECORD(TrackingEvent)

  // Each text of an event is cut to this many bytes: a full queue (3000 events) then stays a few
  // megabytes, well within what the save reader accepts, whatever a backend sends as an id.
  static constexpr std::size_t MAX_TEXT_BYTES = 512;
  // text cut to MAX_TEXT_BYTES, never inside a UTF-8 sequence.
  static std::string Bounded(std::string text);

  std::string eventName;
  std::string value;
  std::int64_t timeInMs = 0;  // milliseconds since 1970-01-01 UTC
  std::string id;             // the session id
  std::string cfgId;
  std::string appVersion;  // buildVersion + "-" + buildNumber

  bool operator==(const TrackingEvent&) const = default;
};

}  // namespace Ostrak
