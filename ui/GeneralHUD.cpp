/*
 * Passes display requests on to the target counter, the result badge and the hint line. Each part
 * may be absent, in which case its calls do nothing. The badge is switched on by ShowResult() and
 * off again by the listener that OnLoaded() installs.
 */
#include "ui/GeneralHUD.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Text.h"
#include "ui/ResultIcon.h"
#include "ui/TargetUpdater.h"

OSTRAK_REGISTER(GeneralHUD, "GeneralHUD") {
  type.Base<UIView>();
  type.Field("target", &GeneralHUD::target);
  type.Field("resultIcon", &GeneralHUD::resultIcon);
  type.Field("hintText", &GeneralHUD::hintText);
}

void GeneralHUD::OnLoaded() {
  UIView::OnLoaded();
  if (!resultIcon) return;
  // Keeps a repeated OnLoaded() from adding a second listener; it also drops listeners added
  // elsewhere.
  resultIcon->OnFinishPlaying.RemoveAllListeners();
  resultIcon->OnFinishPlaying.AddListener([this] { DeactiveResultIcon(); });
}

void GeneralHUD::DeactiveResultIcon() {
  if (resultIcon) resultIcon->SetActive(false);
}

void GeneralHUD::ShowResult(bool isWin) {
  if (!resultIcon) return;
  // The previous clip's end left the badge inactive, so it is switched on before playing.
  resultIcon->SetActive(true);
  resultIcon->PlayAnimation(isWin);
}

void GeneralHUD::SetTarget(int value) {
  if (target) target->SetTarget(value);
}

void GeneralHUD::NextTarget() {
  if (target) target->NextTarget();
}

void GeneralHUD::Reset() {
  if (target) target->Reset();
}

void GeneralHUD::SetText(const std::string& text) {
  if (!hintText) return;
  // Undoes an earlier HideText(), which switches off the whole object.
  if (!hintText->sceneObject().activeSelf()) hintText->sceneObject().SetActive(true);
  hintText->SetText(text);
}

void GeneralHUD::HideText() {
  if (hintText) hintText->sceneObject().SetActive(false);
}
