#pragma once
// The language list ("UI/Views/LanguagesView"): one button per language of the language data,
// showing the language's picture, the current one marked. Choosing another language loads it,
// tells every listener that the language changed and closes the list.
#include <memory>

#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class CustomizeButton;
class LanguageData;

class LanguagesView : public UIView {
  OSTRAK_OBJECT(LanguagesView)

 public:
  // Set on the template.
  std::shared_ptr<LanguageData> languageData;
  // One language button, carrying a CustomizeButton.
  std::shared_ptr<engine::Template> btnTemplate;
  // The parent of the buttons inside the scrolling list.
  engine::Ref<engine::Transform> Content;

  void OnLoaded() override;
  void InitButtons();
  void OnButtonPressed(CustomizeButton* button);
};
