#pragma once
// Base of the components that put the current language into a text widget: they refresh each time
// they are enabled and, from their first frame on, whenever the language changes, until they are
// destroyed.
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextContent.h"
#include "sdk/Logger.h"

class LocalizedComponent : public engine::Component {
  OSTRAK_OBJECT(LocalizedComponent)

 public:
  virtual void Refresh() = 0;

  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDestroy() override;

 protected:
  // The widget the component writes to: the one set in the scene, else the one on the same object,
  // which is then kept. warnWhenMissing reports scenes that forgot to set it.
  template <class Widget>
  Widget* TextWidget(engine::Ref<Widget>& field, bool warnWhenMissing) {
    if (!field) {
      if (warnWhenMissing) Ostrak::Logger::Warning("Missing update text for object: " + sceneObject().name());
      field = sceneObject().GetComponent<Widget>();
    }
    return field.get();
  }
  // A text that is empty or only white space leaves the widget as it is.
  static void SetTextUnlessBlank(engine::TextContent& widget, const std::string& text);

 private:
  engine::ListenerToken languageChanged_;
};
