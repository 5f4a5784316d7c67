/*
 * Celebrates on loading, then turns a press of Next into a flag that the owner reads through
 * ShouldShowNextLevel. The closing text is remembered by its ID, so a language change can look it
 * up again. OnUnloaded puts the flag, the text and the disabled button back, because a parked
 * instance can be loaded a second time.
 */
#include "ui/ResultView.h"

#include "ads/AdMediation.h"
#include "audio/SoundSystem.h"
#include "core/GameApplication.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/CrossPromo.h"
#include "sdk/CrossPromoButton.h"
#include "sdk/EventListener.h"
#include "text/Localization.h"
#include "text/TextFormat.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(ResultView, "ResultView") {
  type.Base<UIView>();
  type.Field("endContent", &ResultView::endContent);
  type.Field("congrateContent", &ResultView::congrateContent);
  type.Field("endTextDialog", &ResultView::endTextDialog);
  type.Field("nextButton", &ResultView::nextButton);
  type.Field("crossPromoButton", &ResultView::crossPromoButton);
  type.Method("OnSettingPressed", &ResultView::OnSettingPressed);
  type.Method("OnNextClicked", &ResultView::OnNextClicked);
}

void ResultView::OnLoaded() {
  UIView::OnLoaded();
  if (SoundSystem* sounds = SoundSystem::Instance()) sounds->PlaySFX(SoundIDs::SFX_CHEER);
  if (UIManager* views = UIManager::Instance()) views->TriggerConfetti();
  ShowRandomPhrase();
  if (EventListener* hub = EventListener::Instance()) {
    // The listener tests this Ref before use, so a language change that arrives after the view is
    // destroyed does nothing.
    const engine::Ref<ResultView> self(this);
    languageChangeToken = hub->LanguageChangedEvents.AddListener([self] {
      if (self) self->UpdateLanguageText();
    });
  }
}

// Runs after the show animation and again when a view above it in the same layer is popped. The
// promotion button is therefore updated again after the settings view, whose opening cleared the
// native ad.
void ResultView::OnActivated() {
  UIView::OnActivated();
  Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance();
  const UIManager* views = UIManager::Instance();
  // A native ad only while nothing (a rating request) lies over the view.
  if (promo && crossPromoButton)
    promo->UpdateButton(crossPromoButton.get(), views && views->IsLayerEmpty(UILayer::OVERLAY));
}

void ResultView::OnUnloaded() {
  UIView::OnUnloaded();
  if (EventListener* hub = EventListener::Instance()) hub->LanguageChangedEvents.RemoveListener(languageChangeToken);
  languageChangeToken = {};
  // As built, for its next showing.
  shouldShowNextLevel = false;
  endContentID.clear();
  if (endContent) endContent->SetText("");
  if (nextButton) nextButton->SetInteractable(false);
}

void ResultView::OnStartPlayingAnimHide() {
  UIView::OnStartPlayingAnimHide();
  // An empty text never triggered "show" in ShowEndText, so it gets no "hide" either.
  if (endContent && !endContent->text().empty() && endTextDialog) endTextDialog->SetTrigger("hide");
}

void ResultView::ShowRandomPhrase() {
  // The bounds passed are 1 and 69; a draw of 7 looks up "ENDING_PHRASE_7".
  const int phrase = engine::Random::Range(1, MAX_PHRASE + 1);
  if (congrateContent)
    congrateContent->SetText(Localization::GetTextWithID(FormatText("ENDING_PHRASE_{0}", {std::to_string(phrase)})));
}

void ResultView::UpdateLanguageText() {
  // The drawn number is not kept, so a language change draws a new phrase instead of translating
  // the one on show.
  ShowRandomPhrase();
  if (!endContentID.empty() && endContent) endContent->SetText(Localization::GetTextWithID(endContentID));
}

void ResultView::ShowEndText(const std::string& contentID) {
  // Stored even when its text turns out empty: the bubble then stays untriggered, but a later
  // language change looks the ID up again.
  endContentID = contentID;
  const std::string text = Localization::GetTextWithID(contentID);
  if (endContent) endContent->SetText(text);
  if (!text.empty() && endTextDialog) endTextDialog->SetTrigger("show");
}

void ResultView::OnSettingPressed() {
  if (UIManager* views = UIManager::Instance()) views->PushView(SETTING_VIEW, UILayer::FOREGROUND);
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->ClearActiveNativeAd();
}

void ResultView::OnNextClicked() {
  const GameApplication* app = GameApplication::Instance();
  Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance();
  // Debug mode, or having no mediation, skips the interstitial and raises the flag at once.
  if ((app && app->IsDebugMode()) || !ads) {
    shouldShowNextLevel = true;
    return;
  }
  const engine::Ref<ResultView> self(this);
  // The flag waits for the callback, so the polling host does not switch levels before the ad
  // reports back. The view may be gone by then, hence the tested Ref.
  ads->ShowInterstitial([self] {
    if (self) self->shouldShowNextLevel = true;
  });
}

void ResultView::EnableNextButton() {
  if (nextButton) nextButton->SetInteractable(true);
}
