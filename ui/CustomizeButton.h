#pragma once
// A two-state button (the entries of the language list): enabled and disabled each have their own
// face colour and icon. The icon is sized to its picture after the frame in which it changed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CustomizeButton : public engine::Component {
  OSTRAK_OBJECT(CustomizeButton)

 public:
  engine::Ref<engine::Image> CustomButton;
  engine::Ref<engine::Image> ButtonIcon;
  // [enabled, disabled]
  std::vector<std::shared_ptr<engine::Sprite>> statusIcon;
  std::vector<engine::Color> statusColor;
  bool enable = false;
  std::function<void(CustomizeButton*)> pressedAction;

  bool Enabled() const { return enable; }
  void SetEnable(bool value);
  // Bound to the button's click.
  void OnButtonPressed();
  void LateUpdate() override;

 private:
  bool isDirty = false;
};
