#pragma once
// Gives a world-space text widget the current language's font and its regular or outline material.
#include "engine/core/Object.h"
#include "text/LocalizedComponent.h"

namespace engine {
class TextRenderer;
}

class AutoLoadFont : public LocalizedComponent {
  OSTRAK_OBJECT(AutoLoadFont)

 public:
  engine::Ref<engine::TextRenderer> UpdateText;
  bool IsOutlineText = false;

  void Refresh() override;
};
