#include "sdk/NativeAdPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/nativeads/AdChoices.h"
#include "platform/nativeads/NativeAd.h"

namespace Ostrak {
namespace {

void SetText(const engine::Ref<engine::Text>& widget, const std::string& text) {
  if (widget) widget->SetText(text);
}

}  // namespace

OSTRAK_REGISTER(NativeAdPanel, "Ostrak.NativeAdPanel") {
  type.Base<engine::Component>();
  type.Field("advertiserName", &NativeAdPanel::advertiserName);
  type.Field("socialContext", &NativeAdPanel::socialContext);
  type.Field("body", &NativeAdPanel::body);
  type.Field("sponsored", &NativeAdPanel::sponsored);
  type.Field("mediaView", &NativeAdPanel::mediaView);
  type.Field("iconImage", &NativeAdPanel::iconImage);
  type.Field("callToActionButton", &NativeAdPanel::callToActionButton);
  type.Field("adChoices", &NativeAdPanel::adChoices);
}

void NativeAdPanel::Setup(const std::shared_ptr<Platform::NativeAd>& nativeAd) {
  if (!nativeAd) return;
  // The panel lives in a view of the view stack, so its canvas shows it through the interface
  // camera (none for an overlay canvas, which is seen in screen pixels).
  const engine::Canvas* canvas = engine::Canvas::RootOf(transform());
  const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  nativeAd->RegisterGameObjectsForInteraction(mediaView.get(), iconImage.get(), callToActionButton.get(), camera);
  if (adChoices) adChoices->SetAd(nativeAd);
  SetText(advertiserName, nativeAd->AdvertiserName());
  SetText(socialContext, nativeAd->SocialContext());
  SetText(body, nativeAd->Body());
  SetText(sponsored, nativeAd->SponsoredTranslation());
  if (callToActionButton) {
    if (auto* label = callToActionButton->sceneObject().GetComponentInChildren<engine::Text>(true))
      label->SetText(nativeAd->CallToAction());
  }
}

}  // namespace Ostrak
