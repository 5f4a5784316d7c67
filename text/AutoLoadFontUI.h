#pragma once
// Gives a screen text widget the current language's font, its regular or outline material and the
// language's point size for a size class.
#include "engine/core/Object.h"
#include "text/FontSize.h"
#include "text/LocalizedComponent.h"

namespace engine {
class Text;
}

class AutoLoadFontUI : public LocalizedComponent {
  OSTRAK_OBJECT(AutoLoadFontUI)

 public:
  engine::Ref<engine::Text> UpdateText;
  bool IsOutlineText = false;
  FONT_SIZE fontSize = FONT_SIZE::SUPER_LARGE;
  bool ShouldUpdateFontSize = true;

  void Refresh() override;
};
