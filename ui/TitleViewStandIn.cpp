#include "ui/TitleViewStandIn.h"

#include "engine/core/TypeRegistration.h"
#include "text/Localization.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(TitleViewStandIn, "TitleViewStandIn") {
  type.Base<engine::Component>();
  type.Field("viewPath", &TitleViewStandIn::viewPath);
}

void TitleViewStandIn::Start() { StartRoutine(ShowTitle()); }

engine::Routine TitleViewStandIn::ShowTitle() {
  // A plain loop: GCC 12 destroys a temporary of a co_await expression twice, so a waiting
  // predicate must not own anything.
  const engine::Ref<Localization> localization = Localization::Instance();
  if (localization) {
    localization->Initialize();
    while (localization && localization->IsLoading()) co_await engine::NextFrame();
  }
  if (UIManager* manager = UIManager::Instance()) manager->PushView(viewPath, UILayer::FOREGROUND);
}
