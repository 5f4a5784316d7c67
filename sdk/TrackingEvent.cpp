/*
 * Registers the event's fields by name and makes it a save record. Members are matched by these
 * names, so renaming one loses its value from existing save files.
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

}  // namespace Ostrak
