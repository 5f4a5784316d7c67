#pragma once
// Shows the text of an identifier in a screen text widget of the user interface, in the current
// language.
#include <string>

#include "engine/core/Object.h"
#include "text/LocalizedComponent.h"

namespace engine {
class Text;
}

class AutoLoadLocalizationUI : public LocalizedComponent {
  OSTRAK_OBJECT(AutoLoadLocalizationUI)

 public:
  std::string String_ID;
  engine::Ref<engine::Text> UpdateText;

  void Refresh() override;
};
