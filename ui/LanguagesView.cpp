/*
 * Fills the list with one button per language and carries a press through to a language change.
 * The name given to each entry links the two halves: it is set while building and read back on a
 * press as the language to load. Loading finishes in a callback, which announces the change first
 * and then closes the list if it is still on top.
 */
#include "ui/LanguagesView.h"

#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/CrossPromo.h"
#include "sdk/EventListener.h"
#include "sdk/Logger.h"
#include "text/LanguageData.h"
#include "text/Localization.h"
#include "ui/CustomizeButton.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(LanguagesView, "LanguagesView") {
  type.Base<UIView>();
  type.Field("languageData", &LanguagesView::languageData);
  type.Field("btnTemplate", &LanguagesView::btnTemplate);
  type.Field("Content", &LanguagesView::Content);
}

void LanguagesView::OnLoaded() {
  UIView::OnLoaded();
  InitButtons();
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->ClearActiveNativeAd();
}

// Appends to Content without clearing it, so a second call would add a second set of buttons. Does
// nothing unless all three template fields are set.
void LanguagesView::InitButtons() {
  if (!languageData || !btnTemplate || !Content) return;
  const Localization* localization = Localization::Instance();
  const std::string current = localization ? localization->CurrentLanguage() : std::string();
  for (const LanguageInfo& info : languageData->infos) {
    engine::SceneObject* entry = engine::Instantiate(*btnTemplate, Content.get());
    auto* button = entry->GetComponent<CustomizeButton>();
    if (!button) {
      // A template without a CustomizeButton can't act as an entry, so the fresh copy is removed
      // again.
      engine::Destroy(entry);
      continue;
    }
    // Both states get the same picture, so switching state doesn't change the icon.
    button->statusIcon = {info.languageSprite, info.languageSprite};
    // OnButtonPressed() passes this name to LoadLanguage(), so it must stay the language's own
    // name.
    entry->SetName(info.Name);
    button->pressedAction = [this](CustomizeButton* pressed) { OnButtonPressed(pressed); };
    button->SetEnable(info.Name == current);
  }
}

void LanguagesView::OnButtonPressed(CustomizeButton* button) {
  Localization* localization = Localization::Instance();
  // Pressing the language already in use ends here, with no reload and no announcement.
  if (!button || button->Enabled() || !localization) return;
  // The player may close the list before the language has loaded; then the view on top is
  // another one (the settings), and it stays.
  const engine::Ref<LanguagesView> self(this);
  try {
    localization->LoadLanguage(button->sceneObject().name(), false, [self] {
      // Comes before the checks on the view, so listeners hear of the change even when the list is
      // already closed.
      if (EventListener* events = EventListener::Instance()) events->DispatchLanguageChanged();
      UIManager* manager = UIManager::Instance();
      if (!manager) return;
      manager->GetTopView(UILayer::FOREGROUND, [self, manager](UIView* top) {
        if (!self || top != self.get()) return;
        manager->PopView(UILayer::FOREGROUND, [] { engine::Resources::UnloadUnusedAssets(); });
      });
    });
  } catch (const LanguageNotSupportedError& error) {
    // The list and the localization read different language data; the choice stays as it was.
    Ostrak::Logger::Error(error.what(), Localization::TAG);
  }
}
