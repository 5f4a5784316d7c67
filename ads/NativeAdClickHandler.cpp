/*
 * Registers the component and gives its press handler an empty body, so presses change nothing
 * here.
 */
#include "ads/NativeAdClickHandler.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

OSTRAK_REGISTER(NativeAdClickHandler, "Ostrak.NativeAdClickHandler") { type.Base<engine::Component>(); }

void NativeAdClickHandler::OnPointerDown(engine::PointerEventData&) {}

}  // namespace Ostrak
