/*
 * Passes a pointer click on its view to the ad it watches; the hold is weak, so nothing happens
 * once the ad is gone.
 */
#include "platform/nativeads/NativeAdTapArea.h"

#include "engine/core/TypeRegistration.h"
#include "platform/nativeads/NativeAd.h"

namespace Platform {

OSTRAK_REGISTER(NativeAdTapArea, "Platform.NativeAdTapArea") { type.Base<engine::Component>(); }

void NativeAdTapArea::OnPointerClick(engine::PointerEventData&) {
  if (const auto ad = ad_.lock()) ad->ReportClick();
}

}  // namespace Platform
