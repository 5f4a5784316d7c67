/*
 * Applies the look of a button's state and passes its presses on. SetEnable() swaps colour and
 * icon at once but leaves the resizing to LateUpdate(), so several changes in one frame cost one
 * resize. A press doesn't alter the state; that is up to pressedAction.
 */
#include "ui/CustomizeButton.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

OSTRAK_REGISTER(CustomizeButton, "CustomizeButton") {
  type.Base<engine::Component>();
  type.Field("CustomButton", &CustomizeButton::CustomButton);
  type.Field("ButtonIcon", &CustomizeButton::ButtonIcon);
  type.Field("statusIcon", &CustomizeButton::statusIcon);
  type.Field("statusColor", &CustomizeButton::statusColor);
  type.Field("enable", &CustomizeButton::enable);
  type.Method("OnButtonPressed", &CustomizeButton::OnButtonPressed);
}

void CustomizeButton::SetEnable(bool value) {
  enable = value;
  const size_t state = value ? 0 : 1;
  // The size check allows short lists: with a single colour, disabling keeps the colour already
  // shown.
  if (CustomButton && state < statusColor.size()) CustomButton->SetColor(statusColor[state]);
  if (ButtonIcon && state < statusIcon.size()) ButtonIcon->SetSprite(statusIcon[state]);
  isDirty = true;
}

void CustomizeButton::OnButtonPressed() {
  if (pressedAction) pressedAction(this);
}

void CustomizeButton::LateUpdate() {
  if (!isDirty) return;
  if (ButtonIcon) ButtonIcon->SetNativeSize();
  isDirty = false;
}
