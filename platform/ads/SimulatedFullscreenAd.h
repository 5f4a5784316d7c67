#pragma once
// The full-screen ad the simulated network draws for interstitials and rewarded videos
// ("UI/Ads/Interstitial", "UI/Ads/RewardedVideo"): the creative on a card over a dimmed game, a
// countdown ring with the seconds left, and a close button that appears once the ad may be closed.
// A tap on the ad outside the close button is a click on the ad.
#include <functional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Button;
class Image;
class RawImage;
class SceneObject;
class Text;
}  // namespace engine

namespace Platform {

struct SimulatedCreative;

class SimulatedFullscreenAd final : public engine::Component, public engine::IPointerClickHandler {
  OSTRAK_OBJECT(SimulatedFullscreenAd)

 public:
  void Present(const SimulatedCreative& creative, std::function<void()> onClick, std::function<void()> onClose);
  // remaining and length in seconds; note is the line under the countdown (rewarded videos).
  void ShowProgress(float remaining, float length, bool closable, const std::string& note);
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  engine::Ref<engine::Text> headline;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> callToAction;
  engine::Ref<engine::RawImage> picture;
  engine::Ref<engine::Image> callToActionBackground;
  engine::Ref<engine::SceneObject> countdown;  // the ring and the seconds, hidden once the time has run
  engine::Ref<engine::Image> countdownRing;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> rewardNote;
  std::function<void()> onClick_;
  std::function<void()> onClose_;
  engine::ListenerToken closeListener_;
};

}  // namespace Platform
