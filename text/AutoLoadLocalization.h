#pragma once
// Shows the text of an identifier in a world-space text widget, in the current language.
#include <string>

#include "engine/core/Object.h"
#include "text/LocalizedComponent.h"

namespace engine {
class TextRenderer;
}

class AutoLoadLocalization : public LocalizedComponent {
  OSTRAK_OBJECT(AutoLoadLocalization)

 public:
  std::string String_ID;
  engine::Ref<engine::TextRenderer> UpdateText;

  void Refresh() override;

 protected:
  // What the widget shows: the identifier's text.
  virtual std::string LocalizedText() const;
};
