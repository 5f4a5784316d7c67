/*
 * Turns a native message into an event: OnApplePencil is registered by name and raises the channel
 * held in ApplePencilTap.
 */
#include "sdk/OstrakHelperCallback.h"

#include "engine/core/TypeRegistration.h"
#include "events/BasicEvent.h"
#include "sdk/Logger.h"

namespace Ostrak {

OSTRAK_REGISTER(OstrakHelperCallback, "Ostrak.OstrakHelperCallback") {
  type.Base<engine::Component>();
  type.Field("ApplePencilTap", &OstrakHelperCallback::ApplePencilTap);
  type.Method("OnApplePencil", &OstrakHelperCallback::OnApplePencil);
}

void OstrakHelperCallback::OnApplePencil(const std::string&) {
  if (ApplePencilTap) {
    ApplePencilTap->Raise();
  } else {
    // The scene object goes along as context, so the log line identifies which object lacks its
    // channel.
    Logger::Error("OstrakHelperCallback has no ApplePencilTap channel", Logger::TAG, &sceneObject());
  }
}

}  // namespace Ostrak
