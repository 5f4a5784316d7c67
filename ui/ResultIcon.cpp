/*
 * Fires a trigger on the animator found beside it and passes the reported end on to the listeners.
 * PlayAnimation needs Awake to have run, since the animator is looked up there; without an
 * animator it does nothing.
 */
#include "ui/ResultIcon.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(ResultIcon, "ResultIcon") {
  type.Base<engine::Component>();
  type.Field("OnFinishPlaying", &ResultIcon::OnFinishPlaying);
  type.Method("FinishPlayAnimation", &ResultIcon::FinishPlayAnimation);
}

void ResultIcon::Awake() { animator = sceneObject().GetComponent<engine::Animator>(); }

void ResultIcon::SetActive(bool value) { sceneObject().SetActive(value); }

void ResultIcon::PlayAnimation(bool isWin) {
  if (animator) animator->SetTrigger(isWin ? "Win" : "Lose");
}

void ResultIcon::FinishPlayAnimation() { OnFinishPlaying.Invoke(); }
