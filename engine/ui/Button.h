#pragma once
// A pressable UI element: a click (press and release over it) calls onClick's bindings and
// listeners while it is interactable (its own flag and its canvas groups'). With the colour-tint
// transition its target graphic darkens while pressed, lightens while hovered and greys out
// when disabled, fading over fadeDuration.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

enum class ButtonTransition { None = 0, ColorTint = 1 };

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler {
  OSTRAK_OBJECT(Button)

 public:
  CallbackList<>& onClick() { return onClick_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Color StateColor() const;

  bool interactable_ = true;
  ButtonTransition transition_ = ButtonTransition::ColorTint;
  Ref<Graphic> targetGraphic_;
  Color normalColor_;
  Color highlightedColor_{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration_ = 0.1f;
  CallbackList<> onClick_;
  bool pressed_ = false, hovered_ = false;
};

}  // namespace engine
