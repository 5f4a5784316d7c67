#pragma once
// The in-level display of mini-games that count targets ("UI/HUD/General"): the target counter,
// the win or lose badge and a hint line. It only displays, so touches pass through to the level.
#include <string>

#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace engine {
class Text;
}
class ResultIcon;
class TargetUpdater;

class GeneralHUD : public UIView {
  OSTRAK_OBJECT(GeneralHUD)

 public:
  engine::Ref<TargetUpdater> target;
  engine::Ref<ResultIcon> resultIcon;
  engine::Ref<engine::Text> hintText;

  void OnLoaded() override;
  void DeactiveResultIcon();
  // Shows the badge playing its win or lose clip; it hides itself when the clip ends.
  void ShowResult(bool isWin);
  void SetTarget(int value);
  void NextTarget();
  void Reset();
  void SetText(const std::string& text);
  void HideText();
};
