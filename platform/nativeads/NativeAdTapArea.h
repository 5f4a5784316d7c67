#pragma once
// Put by the native-ad SDK on the views registered with an ad: a tap on them is a click on the ad.
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Platform {

class NativeAd;

class NativeAdTapArea final : public engine::Component, public engine::IPointerClickHandler {
  OSTRAK_OBJECT(NativeAdTapArea)

 public:
  void SetAd(std::weak_ptr<NativeAd> ad) { ad_ = std::move(ad); }
  bool HasAd() const { return !ad_.expired(); }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  std::weak_ptr<NativeAd> ad_;
};

}  // namespace Platform
