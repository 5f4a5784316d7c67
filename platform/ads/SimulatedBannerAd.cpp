/*
 * Fills the banner's texts, picture and button colour from one creative and passes a tap to the
 * callback that came with it. Each widget is checked before use, so a layout may leave some of
 * them out. Present replaces content and callback together, so a tap reports to the creative
 * presented last.
 */
#include "platform/ads/SimulatedBannerAd.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/CreativeArt.h"

namespace Platform {
namespace {

constexpr int BANNER_ICON_SIZE = 96;

}  // namespace

OSTRAK_REGISTER(SimulatedBannerAd, "Platform.SimulatedBannerAd") {
  type.Base<engine::Component>();
  type.Field("headline", &SimulatedBannerAd::headline);
  type.Field("advertiser", &SimulatedBannerAd::advertiser);
  type.Field("callToAction", &SimulatedBannerAd::callToAction);
  type.Field("picture", &SimulatedBannerAd::picture);
  type.Field("callToActionBackground", &SimulatedBannerAd::callToActionBackground);
}

void SimulatedBannerAd::Present(const SimulatedCreative& creative, std::function<void()> onClick) {
  if (headline) headline->SetText(creative.headline);
  if (advertiser) advertiser->SetText(creative.advertiser);
  if (callToAction) callToAction->SetText(creative.callToAction);
  if (picture) picture->SetTexture(CreativeArt::Icon(creative.color, BANNER_ICON_SIZE));
  if (callToActionBackground) callToActionBackground->SetColor(creative.color);
  onClick_ = std::move(onClick);
}

// Does nothing before the first Present, or when Present was given an empty callback.
void SimulatedBannerAd::OnPointerClick(engine::PointerEventData&) {
  if (onClick_) onClick_();
}

}  // namespace Platform
