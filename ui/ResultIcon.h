#pragma once
// The win or lose badge: plays its "Win" or "Lose" clip, whose last event reports the end through
// FinishPlayAnimation to whoever listens to OnFinishPlaying.
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class ResultIcon : public engine::Component {
  OSTRAK_OBJECT(ResultIcon)

 public:
  engine::CallbackList<> OnFinishPlaying;

  void Awake() override;

  void SetActive(bool value);
  void PlayAnimation(bool isWin);
  void FinishPlayAnimation();

 private:
  engine::Ref<engine::Animator> animator;
};
