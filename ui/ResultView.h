#pragma once
// The view after a won level ("UI/Views/ResultView", foreground layer, not fullscreen): a cheer,
// confetti and a random congratulation phrase, the level's closing text in a bubble, the settings
// and a cross-promotion button, and Next, which the level host enables once the next level has
// loaded. Next goes through an interstitial; the host polls ShouldShowNextLevel and switches.
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
namespace Ostrak {
class CrossPromoButton;
}

class ResultView : public UIView {
  OSTRAK_OBJECT(ResultView)

 public:
  static constexpr int MAX_PHRASE = 68;
  static constexpr const char* SETTING_VIEW = "UI/Views/SettingView";

  // --- set on the template ---
  engine::Ref<engine::Text> endContent;
  engine::Ref<engine::Text> congrateContent;
  engine::Ref<engine::Animator> endTextDialog;  // the closing-text bubble: triggers "show" and "hide"
  engine::Ref<engine::Button> nextButton;       // disabled on the template
  engine::Ref<Ostrak::CrossPromoButton> crossPromoButton;

  void OnLoaded() override;
  void OnActivated() override;
  void OnUnloaded() override;
  void OnStartPlayingAnimHide() override;

  void UpdateLanguageText();
  void ShowEndText(const std::string& contentID);
  void OnSettingPressed();
  void OnNextClicked();
  void EnableNextButton();
  bool ShouldShowNextLevel() const { return shouldShowNextLevel; }
  const std::string& EndContentID() const { return endContentID; }

 private:
  void ShowRandomPhrase();

  bool shouldShowNextLevel = false;
  std::string endContentID;
  engine::ListenerToken languageChangeToken;
};
