#pragma once
// The banner the simulated network draws at the bottom of the screen ("UI/Ads/Banner"): a
// creative's picture, headline and button. A tap anywhere on it is a click on the ad.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace Platform {

struct SimulatedCreative;

class SimulatedBannerAd final : public engine::Component, public engine::IPointerClickHandler {
  OSTRAK_OBJECT(SimulatedBannerAd)

 public:
  void Present(const SimulatedCreative& creative, std::function<void()> onClick);
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  engine::Ref<engine::Text> headline;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> callToAction;
  engine::Ref<engine::RawImage> picture;
  engine::Ref<engine::Image> callToActionBackground;
  std::function<void()> onClick_;
};

}  // namespace Platform
