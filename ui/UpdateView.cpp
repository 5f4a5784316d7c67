/*
 * Refreshes the cross-promotion button once the view is loaded and leads the player to the store
 * when the update button is pressed.
 */
#include "ui/UpdateView.h"

#include "audio/SoundSystem.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/CrossPromo.h"
#include "sdk/CrossPromoButton.h"
#include "sdk/EventsDef.h"
#include "sdk/GameInfo.h"
#include "sdk/TrackingManager.h"
#include "ui/StorePage.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(UpdateView, "UpdateView") {
  type.Base<UIView>();
  type.Field("gameInfo", &UpdateView::gameInfo);
  type.Field("crossPromoButton", &UpdateView::crossPromoButton);
  type.Method("OnUpdateButtonPressed", &UpdateView::OnUpdateButtonPressed);
}

void UpdateView::OnLoaded() {
  UIView::OnLoaded();
  Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance();
  const UIManager* views = UIManager::Instance();
  // The second argument is true only while the overlay layer is empty; without a UIManager it is
  // false, but the button is still updated.
  if (promo && crossPromoButton)
    promo->UpdateButton(crossPromoButton.get(), views && views->IsLayerEmpty(UILayer::OVERLAY));
}

void UpdateView::OnUpdateButtonPressed() {
  if (SoundSystem* sounds = SoundSystem::Instance()) sounds->PlaySFX(SoundIDs::UI_ACCEPT);
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance())
    tracking->SendEvent(Ostrak::EventsDef::PRESS_UPDATEGAME_BUTTON);
  // Reached even when sound or tracking is absent; the view is not popped here.
  StorePage::Open();
}
