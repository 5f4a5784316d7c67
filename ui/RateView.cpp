/*
 * Clears the active native ad when the rating request loads; a press plays a sound, is tracked and
 * opens the store page. The sound, tracking and promotion services are looked up when needed and
 * skipped when absent.
 */
#include "ui/RateView.h"

#include "audio/SoundSystem.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/CrossPromo.h"
#include "sdk/EventsDef.h"
#include "sdk/TrackingManager.h"
#include "ui/StorePage.h"

OSTRAK_REGISTER(RateView, "RateView") {
  type.Base<UIView>();
  type.Method("OnRatingButtonPressed", &RateView::OnRatingButtonPressed);
}

void RateView::OnLoaded() {
  UIView::OnLoaded();
  // The request covers the views beneath; a native ad there would be shown to nobody.
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->ClearActiveNativeAd();
}

void RateView::OnRatingButtonPressed() {
  if (SoundSystem* sounds = SoundSystem::Instance()) sounds->PlaySFX(SoundIDs::UI_ACCEPT);
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance())
    tracking->SendEvent(Ostrak::EventsDef::PRESS_RATING);
  // The result is not used, so a refused address changes nothing in this view.
  StorePage::Open();
}
