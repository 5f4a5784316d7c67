/*
 * Turns pointer events into a button's state, its tint and its clicks. The down, up, enter and
 * exit handlers only record pressed_ and hovered_; StateColor picks the colour for them, and
 * Update moves the target graphic's tint towards it frame by frame. OnEnable sets that colour at
 * once, without a fade.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

OSTRAK_REGISTER(Button, "Button") {
  type.Base<Component>();
  type.Field("interactable", &Button::interactable_);
  type.Field("transition", &Button::transition_);
  type.Field("targetGraphic", &Button::targetGraphic_);
  type.Field("normalColor", &Button::normalColor_);
  type.Field("highlightedColor", &Button::highlightedColor_);
  type.Field("pressedColor", &Button::pressedColor_);
  type.Field("disabledColor", &Button::disabledColor_);
  type.Field("fadeDuration", &Button::fadeDuration_);
  type.Field("onClick", &Button::onClick_);
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableFor(sceneObject()); }

// Falls back to a Graphic on the button's own object; the result may be null, which callers check.
Graphic* Button::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return sceneObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

void Button::OnPointerDown(PointerEventData&) { pressed_ = true; }
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Button::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

// Order decides: not interactable beats pressed, and pressed beats hovered.
Color Button::StateColor() const {
  if (!IsInteractable()) return disabledColor_;
  if (pressed_) return pressedColor_;
  if (hovered_) return highlightedColor_;
  return normalColor_;
}

void Button::OnEnable() {
  if (Graphic* g = targetGraphic(); g && transition_ == ButtonTransition::ColorTint) g->SetTint(StateColor());
}

void Button::OnDisable() {
  // Cleared so that a button switched off while held does not show as pressed when enabled again.
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic(); g && transition_ == ButtonTransition::ColorTint) g->SetTint(Color::White());
}

void Button::Update() {
  Graphic* g = targetGraphic();
  if (!g || transition_ != ButtonTransition::ColorTint) return;
  const Color target = StateColor();
  // A channel moves at most step a frame, in unscaled time: with fadeDuration_ 0.1 and a 0.016 s
  // frame step is 0.16, so 1 goes to 0.84, then to 0.78.
  const float step = fadeDuration_ > 0 ? Time::unscaledDeltaTime() / fadeDuration_ : 1.f;
  const auto toward = [step](float from, float to) { return from + std::clamp(to - from, -step, step); };
  const Color c = g->tint();
  g->SetTint({toward(c.r, target.r), toward(c.g, target.g), toward(c.b, target.b), toward(c.a, target.a)});
}

}  // namespace engine
