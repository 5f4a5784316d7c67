/*
 * Triggers a view's show and hide clips and tracks whether one is running, through a flag set here
 * and cleared by the clips' end events.
 */
#include "ui/UIView.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(UIView, "UIView") {
  type.Base<engine::Component>();
  type.Field("isFullscreen", &UIView::isFullscreen);
  type.Field("reusable", &UIView::reusable);
  // Called by the show and hide clips' events and by close buttons.
  type.Method("OnStartPlayingAnimShow", &UIView::OnStartPlayingAnimShow);
  type.Method("OnEndPlayingAnimShow", &UIView::OnEndPlayingAnimShow);
  type.Method("OnStartPlayingAnimHide", &UIView::OnStartPlayingAnimHide);
  type.Method("OnEndPlayingAnimHide", &UIView::OnEndPlayingAnimHide);
  type.Method("OnClose", &UIView::OnClose);
}

void UIView::Awake() { animator = sceneObject().GetComponent<engine::Animator>(); }

bool UIView::IsActive() const { return sceneObject().activeSelf(); }

void UIView::SetActive(bool value) { sceneObject().SetActive(value); }

// Removes the whole scene object, not just this component.
void UIView::Destroy() { engine::Destroy(&sceneObject()); }

void UIView::PlayShowAnimation() {
  // Without an animator the flag stays false, as no clip would run whose end event could clear it.
  if (!animator) return;
  animator->SetTrigger("Show");
  isInMenuTransision = true;
}

void UIView::PlayHideAnimation() {
  if (!animator) return;
  animator->SetTrigger("Hide");
  isInMenuTransision = true;
}

// Called on a covered view, this closes the top view of its layer instead.
void UIView::OnClose() {
  if (UIManager* manager = UIManager::Instance()) manager->PopView(*this);
}
