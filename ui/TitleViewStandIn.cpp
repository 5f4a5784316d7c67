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
  if (engine::Ref<Localization> localization = Localization::Instance()) {
    localization->Initialize();
    co_await engine::WaitWhile([localization] { return localization && localization->IsLoading(); });
  }
  if (UIManager* manager = UIManager::Instance()) manager->PushView(viewPath, UILayer::FOREGROUND);
}
