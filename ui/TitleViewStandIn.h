#pragma once
// A stand-in for the boot sequence, which does not exist yet: it starts the language and then
// pushes the title view "UI/Views/Title", so a run shows a real view of the view stack with
// localized text. The boot controller replaces it (and this component goes with it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class TitleViewStandIn : public engine::Component {
  OSTRAK_OBJECT(TitleViewStandIn)

 public:
  std::string viewPath = "UI/Views/Title";

  void Start() override;

 private:
  engine::Routine ShowTitle();
};
