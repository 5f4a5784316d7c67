#pragma once
// The settings view ("UI/Views/SettingView", over the result view): switches for music and sound
// effects, the language list, the support chat, the build's version and a cross-promotion button.
// The two sound switches double as a hidden Morse key: music taps a dash, effects a dot. Each
// letter is decoded a second after its first tap; tapping the configured debug code word this
// way switches the game into debug mode. With no code configured there is no word to match.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Ostrak {
class CrossPromoButton;
class GameInfo;
}  // namespace Ostrak

class SettingView : public UIView {
  OSTRAK_OBJECT(SettingView)

 public:
  // Indices into sprites.
  static constexpr int ACTIVE = 0;
  static constexpr int DEACTIVE = 1;
  // The taps of one letter are decoded this long after its first tap.
  static constexpr float CHEAT_LETTER_TIME = 1.0f;
  static constexpr float CHEAT_RESET_TIME = 5.0f;

  // --- set on the template ---
  engine::Ref<engine::Image> musicButton;
  engine::Ref<engine::Image> sfxButton;
  // [on, off], shared by both switches.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<Ostrak::CrossPromoButton> crossPromoButton;
  engine::Ref<engine::Image> languageImage;
  std::shared_ptr<Ostrak::GameInfo> gameInfo;
  engine::Ref<engine::Text> debugInfo;
  // The invitation to the game's public chat group, opened in the browser.
  std::string supportChatURL;

  void OnLoaded() override;
  void OnClose() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

  void UpdateLanguage() { isDirty = true; }
  void UpdateMusicState(bool enable);
  void UpdateSFXState(bool enable);
  void UpdateCrossPromoBtn();
  void UpdateDebugInfo();

  // Bound to the view's buttons.
  void OnMusicButtonPressed();
  void OnSFXButtonPressed();
  void OnLanguageButtonPressed();
  void OnChatWithUsPressed();

  // The International Morse Code of a to z and 0 to 9, "0" a dot and "1" a dash; built on the
  // first opening and kept for the run.
  static const std::map<std::string, char>& MorseCodeMap();

  // The cheat entry as it stands, for the tests.
  const std::string& CurrentCheatSignal() const { return currentCheatSignal; }
  const std::string& CurrentCheatWord() const { return currentCheatWord; }
  float CheatSignalTimer() const { return cheatSignalTimer; }

 private:
  void AddCheatSignal(char symbol);
  void DecodeCheatSignal();
  void StopListeningForLanguage();

  float cheatSignalTimer = 0;
  std::string currentCheatSignal;
  std::string currentCheatWord;
  bool isDirty = false;
  engine::ListenerToken languageListener;
};
