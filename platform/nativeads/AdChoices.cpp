/*
 * Shows the label of the ad it is given and opens that ad's link on a tap, as long as the ad is
 * not disposed of and has a link.
 */
#include "platform/nativeads/AdChoices.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Text.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/NativeAd.h"

namespace Platform {

OSTRAK_REGISTER(AdChoices, "Platform.AdChoices") {
  type.Base<engine::Component>();
  type.Field("label", &AdChoices::label);
}

void AdChoices::SetAd(std::shared_ptr<NativeAd> ad) {
  ad_ = std::move(ad);
  // Copied once: an ad that has not loaded yet gives an empty label.
  if (label && ad_) label->SetText(ad_->AdChoicesText());
  sceneObject().SetActive(ad_ != nullptr);
}

void AdChoices::OnPointerClick(engine::PointerEventData&) {
  if (ad_ && !ad_->IsDisposed() && !ad_->AdChoicesLinkURL().empty()) UrlOpener::OpenURL(ad_->AdChoicesLinkURL());
}

}  // namespace Platform
