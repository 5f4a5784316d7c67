#pragma once
// Marks an area of a native-ad layout as one that takes presses, so a press there stays with the
// ad instead of reaching what lies behind it. The press itself does nothing: the native-ad SDK
// turns taps on the views registered with it into clicks.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Ostrak {

class NativeAdClickHandler final : public engine::Component, public engine::IPointerDownHandler {
  OSTRAK_OBJECT(NativeAdClickHandler)

 public:
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Ostrak
