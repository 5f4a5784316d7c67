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

void HUD::StartCheck() { SetTrigger("check"); }

void HUD::CancelCheck() { SetTrigger("idle"); }

void HUD::OnWin() { SetTrigger("win"); }

void HUD::SetTrigger(const char* name) {
  if (_anim) _anim->SetTrigger(name);
}

}  // namespace PopCornGame
