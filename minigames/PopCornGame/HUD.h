#pragma once
// The popcorn level's own display ("UI/HUD/PopCorn"): it plays the check while every line holds
// popcorn, falls back to idle when a line empties, and celebrates the win. It only displays, so
// the pour button under it still takes the finger.
#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace engine {
class Animator;
}

namespace PopCornGame {

class HUD final : public UIView {
  OSTRAK_OBJECT(HUD)

 public:
  static constexpr const char* PATH = "UI/HUD/PopCorn";

  engine::Ref<engine::Animator> _anim;

  void StartCheck();
  void CancelCheck();
  void OnWin();

 private:
  void SetTrigger(const char* name, const char* replaced);
};

}  // namespace PopCornGame
