/*
 * Draws one creative as a full-screen ad and turns a tap or a press of the close button into one
 * of two callbacks. Present fills the card and hides the close button; ShowProgress then has to be
 * called as time passes, since the class keeps no clock. The caller decides both the seconds left
 * and whether the ad may be closed.
 */
#include "platform/ads/SimulatedFullscreenAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/CreativeArt.h"

namespace Platform {
namespace {

// Drawn at half the size it is shown at: it is a soft picture, and drawn anew at every show.
constexpr int POSTER_WIDTH = 400;
constexpr int POSTER_HEIGHT = 310;
constexpr float POSTER_CORNER = 12;

}  // namespace

OSTRAK_REGISTER(SimulatedFullscreenAd, "Platform.SimulatedFullscreenAd") {
  type.Base<engine::Component>();
  type.Field("headline", &SimulatedFullscreenAd::headline);
  type.Field("body", &SimulatedFullscreenAd::body);
  type.Field("advertiser", &SimulatedFullscreenAd::advertiser);
  type.Field("callToAction", &SimulatedFullscreenAd::callToAction);
  type.Field("picture", &SimulatedFullscreenAd::picture);
  type.Field("callToActionBackground", &SimulatedFullscreenAd::callToActionBackground);
  type.Field("countdown", &SimulatedFullscreenAd::countdown);
  type.Field("countdownRing", &SimulatedFullscreenAd::countdownRing);
  type.Field("countdownText", &SimulatedFullscreenAd::countdownText);
  type.Field("closeButton", &SimulatedFullscreenAd::closeButton);
  type.Field("rewardNote", &SimulatedFullscreenAd::rewardNote);
}

void SimulatedFullscreenAd::Present(const SimulatedCreative& creative, std::function<void()> onClick,
                                    std::function<void()> onClose) {
  if (headline) headline->SetText(creative.headline);
  if (body) body->SetText(creative.body);
  if (advertiser) advertiser->SetText(creative.advertiser);
  if (callToAction) callToAction->SetText(creative.callToAction);
  if (picture) picture->SetTexture(CreativeArt::Poster(creative.color, POSTER_WIDTH, POSTER_HEIGHT, POSTER_CORNER));
  if (callToActionBackground) callToActionBackground->SetColor(creative.color);
  onClick_ = std::move(onClick);
  onClose_ = std::move(onClose);
  if (closeButton) {
    // Drops the listener of the previous Present first; otherwise a screen presented twice would
    // call onClose_ twice for one press.
    closeButton->onClick().RemoveListener(closeListener_);
    closeListener_ = closeButton->onClick().AddListener([this] {
      if (onClose_) onClose_();
    });
    // Hidden until ShowProgress reports the ad closable.
    closeButton->sceneObject().SetActive(false);
  }
}

void SimulatedFullscreenAd::ShowProgress(float remaining, float length, bool closable, const std::string& note) {
  // The last step can overshoot the end; clamping keeps the ring and the text from going below
  // zero.
  const float left = std::max(remaining, 0.0f);
  // With 3.2 of 5 seconds left the ring is filled to 0.64 and the text reads 4. A length of zero
  // gives an empty ring instead of a division by zero.
  if (countdownRing) countdownRing->SetFillAmount(length > 0 ? left / length : 0.0f);
  // Rounded up, so the text stays at 1 until the time has fully run out.
  if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  // Switched only when the state differs, so repeated calls do not set the same active state
  // again.
  if (countdown && countdown->activeSelf() != (left > 0)) countdown->SetActive(left > 0);
  if (closeButton && closeButton->sceneObject().activeSelf() != closable)
    closeButton->sceneObject().SetActive(closable);
  if (rewardNote) rewardNote->SetText(note);
}

void SimulatedFullscreenAd::OnPointerClick(engine::PointerEventData&) {
  if (onClick_) onClick_();
}

}  // namespace Platform
