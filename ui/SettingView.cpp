/*
 * Shows the settings and turns taps on the two sound switches into Morse letters. Each tap adds a
 * symbol to currentCheatSignal; Update times it and hands it to DecodeCheatSignal, which extends
 * currentCheatWord and compares it with the debug code. A language change only sets isDirty, and
 * LateUpdate then changes the picture. The language listener captures a bare this, so it has to be
 * removed before the view goes away.
 */
#include "ui/SettingView.h"

#include "audio/SoundSystem.h"
#include "core/GameApplication.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/CrossPromo.h"
#include "sdk/CrossPromoButton.h"
#include "sdk/EventListener.h"
#include "sdk/GameInfo.h"
#include "sdk/Logger.h"
#include "text/Localization.h"
#include "text/TextFormat.h"
#include "ui/HapticFeedback.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(SettingView, "SettingView") {
  type.Base<UIView>();
  type.Field("musicButton", &SettingView::musicButton);
  type.Field("sfxButton", &SettingView::sfxButton);
  type.Field("sprites", &SettingView::sprites);
  type.Field("crossPromoButton", &SettingView::crossPromoButton);
  type.Field("languageImage", &SettingView::languageImage);
  type.Field("gameInfo", &SettingView::gameInfo);
  type.Field("debugInfo", &SettingView::debugInfo);
  type.Field("supportChatURL", &SettingView::supportChatURL);
  type.Method("OnMusicButtonPressed", &SettingView::OnMusicButtonPressed);
  type.Method("OnSFXButtonPressed", &SettingView::OnSFXButtonPressed);
  type.Method("OnLanguageButtonPressed", &SettingView::OnLanguageButtonPressed);
  type.Method("OnChatWithUsPressed", &SettingView::OnChatWithUsPressed);
}

namespace {

constexpr const char* kSettingViewTag = "[SettingView]";

void PlayAccept() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::UI_ACCEPT);
}

}  // namespace

const std::map<std::string, char>& SettingView::MorseCodeMap() {
  // Keys have one to five symbols and can begin alike: "0" is e, but also the start of "01", a.
  // Only the pause tells them apart, which is why decoding waits for the timer.
  static const std::map<std::string, char> table{
      {"01", 'a'},    {"1000", 'b'},  {"1010", 'c'},  {"100", 'd'},   {"0", 'e'},     {"0010", 'f'},
      {"110", 'g'},   {"0000", 'h'},  {"00", 'i'},    {"0111", 'j'},  {"101", 'k'},   {"0100", 'l'},
      {"11", 'm'},    {"10", 'n'},    {"111", 'o'},   {"0110", 'p'},  {"1101", 'q'},  {"010", 'r'},
      {"000", 's'},   {"1", 't'},     {"001", 'u'},   {"0001", 'v'},  {"011", 'w'},   {"1001", 'x'},
      {"1011", 'y'},  {"1100", 'z'},  {"11111", '0'}, {"01111", '1'}, {"00111", '2'}, {"00011", '3'},
      {"00001", '4'}, {"00000", '5'}, {"10000", '6'}, {"11000", '7'}, {"11100", '8'}, {"11110", '9'},
  };
  return table;
}

void SettingView::OnLoaded() {
  UIView::OnLoaded();
  // Makes LateUpdate set the language picture on this opening without waiting for a change event.
  isDirty = true;
  // The token test keeps a repeated load from registering a second listener.
  if (EventListener* events = EventListener::Instance(); events && !languageListener)
    languageListener = events->LanguageChangedEvents.AddListener([this] { UpdateLanguage(); });
  MorseCodeMap();
  currentCheatWord.clear();
  currentCheatSignal.clear();
  cheatSignalTimer = 0;
  // Only the pictures are matched to the current sound state here; the state itself is not
  // changed.
  if (const SoundSystem* sound = SoundSystem::Instance()) {
    UpdateMusicState(sound->IsMusicEnable());
    UpdateSFXState(sound->IsSFXEnable());
  }
  UpdateCrossPromoBtn();
  UpdateDebugInfo();
}

void SettingView::OnClose() {
  UIView::OnClose();
  StopListeningForLanguage();
}

// Popped by other means than its close button, the view must still not be called back.
void SettingView::OnDestroy() { StopListeningForLanguage(); }

void SettingView::StopListeningForLanguage() {
  // The token is emptied below, so OnDestroy after OnClose finds nothing left to remove.
  if (!languageListener) return;
  if (EventListener* events = EventListener::Instance()) events->LanguageChangedEvents.RemoveListener(languageListener);
  languageListener = {};
}

void SettingView::Update() {
  const float frameTime = engine::Time::deltaTime();
  if (!currentCheatSignal.empty()) {
    // Further taps do not restart the count. Taps at 0, 0.3 and 0.6 s are decoded together at
    // about 1 s, and a tap at 1.2 s begins the next letter.
    cheatSignalTimer += frameTime;
    if (cheatSignalTimer >= CHEAT_LETTER_TIME) {
      cheatSignalTimer = 0;
      DecodeCheatSignal();
    }
  } else if (!currentCheatWord.empty()) {
    // Counted but not acted on: a word begun stays until a wrong letter or the next opening.
    cheatSignalTimer += frameTime;
    if (cheatSignalTimer >= CHEAT_RESET_TIME) cheatSignalTimer = 0;
  }
}

void SettingView::LateUpdate() {
  if (!isDirty) return;
  const Localization* localization = Localization::Instance();
  const LanguageInfo* info = localization ? localization->CurrentLanguageInfo() : nullptr;
  // Returning here leaves isDirty set, so the picture is tried again each frame until a current
  // language is available.
  if (!info || !languageImage) return;
  languageImage->SetSprite(info->languageSprite);
  languageImage->SetNativeSize();
  isDirty = false;
}

void SettingView::UpdateMusicState(bool enable) {
  // A size above DEACTIVE (1) means both pictures are present, so either index is in range.
  if (musicButton && sprites.size() > DEACTIVE) musicButton->SetSprite(sprites[enable ? ACTIVE : DEACTIVE]);
}

void SettingView::UpdateSFXState(bool enable) {
  if (sfxButton && sprites.size() > DEACTIVE) sfxButton->SetSprite(sprites[enable ? ACTIVE : DEACTIVE]);
}

void SettingView::UpdateCrossPromoBtn() {
  Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance();
  if (!promo) return;
  promo->ClearActiveNativeAd();
  // The false is the argument with which ResultView permits a native ad; none is permitted here.
  if (crossPromoButton) promo->UpdateButton(crossPromoButton.get(), false);
}

void SettingView::UpdateDebugInfo() {
  if (!debugInfo || !gameInfo) return;
  // Version "1.2" with build number "34" reads "v1.2(34)".
  debugInfo->SetText(FormatText("v{0}({1})", {gameInfo->buildVersion, gameInfo->buildNumber}));
}

void SettingView::OnMusicButtonPressed() {
  // Each dash also flips the music, so an even number of dashes leaves it as it was. The symbol
  // counts even without a sound system.
  AddCheatSignal('1');
  if (SoundSystem* sound = SoundSystem::Instance()) {
    const bool enable = !sound->IsMusicEnable();
    // The ambience follows the music.
    sound->OnEnableMusic(enable);
    sound->OnEnableAmb(enable);
    UpdateMusicState(enable);
  }
  PlayAccept();
}

void SettingView::OnSFXButtonPressed() {
  AddCheatSignal('0');
  if (SoundSystem* sound = SoundSystem::Instance()) {
    const bool enable = !sound->IsSFXEnable();
    sound->OnEnableSFX(enable);
    UpdateSFXState(enable);
  }
  // Comes after the switch, so the sound is requested under the new setting.
  PlayAccept();
}

void SettingView::OnLanguageButtonPressed() {
  PlayAccept();
  if (UIManager* manager = UIManager::Instance()) manager->PushView("UI/Views/LanguagesView", UILayer::FOREGROUND);
}

void SettingView::OnChatWithUsPressed() {
  PlayAccept();
  if (!Platform::UrlOpener::OpenURL(supportChatURL))
    Ostrak::Logger::Error("the support chat link \"" + supportChatURL + "\" cannot be opened", kSettingViewTag);
}

void SettingView::AddCheatSignal(char symbol) {
  currentCheatSignal += symbol;
  if (currentCheatSignal.size() == 1) {
    // The timer may hold the idle count of a word already begun. Left at 0.8 s, it would give the
    // new letter only 0.2 s before decoding.
    cheatSignalTimer = 0;
  } else if (currentCheatSignal.size() >= 6) {
    // No letter has six symbols: the whole word is off.
    currentCheatSignal.clear();
    currentCheatWord.clear();
    cheatSignalTimer = 0;
  }
}

void SettingView::DecodeCheatSignal() {
  const auto& table = MorseCodeMap();
  const auto letter = table.find(currentCheatSignal);
  currentCheatSignal.clear();
  // A signal without an entry, such as "0011", discards the letters collected so far as well.
  if (letter == table.end()) {
    currentCheatWord.clear();
    return;
  }
  currentCheatWord += letter->second;
  GameApplication* game = GameApplication::Instance();
  // Without a game the code is empty, so the length test below rejects every letter. Past that
  // test, game is not null.
  const std::string code = game ? game->GetDebugCode() : std::string();
  const size_t last = currentCheatWord.size() - 1;
  // Earlier letters passed this test on arrival, so only the newest is compared; the length is
  // tested first to keep the index inside the code. For a code "abc", tapping a and then a again
  // clears the word, and the second a does not count as a new start.
  if (currentCheatWord.size() > code.size() || currentCheatWord[last] != code[last]) {
    currentCheatWord.clear();
    return;
  }
  // A correct but incomplete word is kept and waits for its next letter.
  if (currentCheatWord != code) return;
  game->EnableDebugMode();
  currentCheatWord.clear();
  if (debugInfo) debugInfo->SetText("Cheat Activated");
  HapticFeedback::Generate(UIFeedbackType::Success);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_LEVEL_COMPLETED);
}
