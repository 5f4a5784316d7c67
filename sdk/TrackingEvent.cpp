/*
 * Registers the event's fields by name and cuts long texts on a UTF-8 boundary.
 */
#include "sdk/TrackingEvent.h"

#include "engine/core/TypeRegistration.h"
#include "sdk/SaveFormat.h"

namespace Ostrak {

OSTRAK_REGISTER(TrackingEvent, "Ostrak.TrackingEvent") {
  type.Field("eventName", &TrackingEvent::eventName);
  type.Field("value", &TrackingEvent::value);
  type.Field("timeInMs", &TrackingEvent::timeInMs);
  type.Field("id", &TrackingEvent::id);
  type.Field("cfgId", &TrackingEvent::cfgId);
  type.Field("appVersion", &TrackingEvent::appVersion);
}
OSTRAK_SAVE_RECORD(TrackingEvent);

std::string TrackingEvent::Bounded(std::string text) {
  if (text.size() <= MAX_TEXT_BYTES) return text;
  // text[end] is the first byte dropped: a three-byte character starting at 511 has a continuation
  // byte at 512, so end steps back to 511.
  std::size_t end = MAX_TEXT_BYTES;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  text.resize(end);
  return text;
}

}  // namespace Ostrak
