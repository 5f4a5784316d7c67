#include "minigames/PopCornGame/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistration.h"

namespace PopCornGame {

OSTRAK_REGISTER(HUD, "PopCornGame.HUD") {
  type.Base<UIView>();
  type.Field("_anim", &HUD::_anim);
  // The check clip ends by calling it, so the celebration follows the full check on screen.
  type.Method("OnWin", &HUD::OnWin);
}

// A line can empty and fill again within one physics step, cancelling the check and starting it
// anew before the display has run: the later call must win, so each drops the other's trigger.
void HUD::StartCheck() { SetTrigger("check", "idle"); }

void HUD::CancelCheck() { SetTrigger("idle", "check"); }

void HUD::OnWin() { SetTrigger("win", "idle"); }

void HUD::SetTrigger(const char* name, const char* replaced) {
  if (!_anim) return;
  _anim->ResetTrigger(replaced);
  _anim->SetTrigger(name);
}

}  // namespace PopCornGame
