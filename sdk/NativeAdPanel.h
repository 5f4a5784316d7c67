#pragma once
// The layout of one native ad inside a cross-promotion button: the ad's texts, its media and icon
// views, its call-to-action button and the network's ad-choices marker, all set in the view
// template. Setup hands the views to the ad, which makes them clickable and counts its impression.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Platform {
class AdChoices;
class NativeAd;
}  // namespace Platform

namespace Ostrak {

class NativeAdPanel final : public engine::Component {
  OSTRAK_OBJECT(NativeAdPanel)

 public:
  // Does nothing for a missing ad.
  void Setup(const std::shared_ptr<Platform::NativeAd>& nativeAd);

  engine::Ref<engine::Text> advertiserName;
  engine::Ref<engine::Text> socialContext;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Text> sponsored;
  engine::Ref<engine::SceneObject> mediaView;
  engine::Ref<engine::SceneObject> iconImage;
  engine::Ref<engine::Button> callToActionButton;
  engine::Ref<Platform::AdChoices> adChoices;
};

}  // namespace Ostrak
