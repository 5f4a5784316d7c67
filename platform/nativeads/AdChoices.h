#pragma once
// The native-ad SDK's ad-choices marker: placed in the game's native-ad layout, it shows the
// network's "AdChoices" label once given an ad, and a tap on it opens the network's page about
// the ad (through UrlOpener).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Text;
}

namespace Platform {

class NativeAd;

class AdChoices final : public engine::Component, public engine::IPointerClickHandler {
  OSTRAK_OBJECT(AdChoices)

 public:
  // None hides the marker.
  void SetAd(std::shared_ptr<NativeAd> ad);
  const std::shared_ptr<NativeAd>& ad() const { return ad_; }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  engine::Ref<engine::Text> label;
  std::shared_ptr<NativeAd> ad_;
};

}  // namespace Platform
