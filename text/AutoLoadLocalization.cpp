/*
 * Refresh gets its string from the virtual LocalizedText and writes it to the resolved widget, so
 * a subclass can change the wording and inherit the widget handling.
 */
#include "text/AutoLoadLocalization.h"

#include "engine/core/TypeRegistration.h"
#include "engine/text/TextRenderer.h"
#include "text/Localization.h"

OSTRAK_REGISTER(AutoLoadLocalization, "AutoLoadLocalization") {
  type.Base<LocalizedComponent>();
  type.Field("String_ID", &AutoLoadLocalization::String_ID);
  type.Field("UpdateText", &AutoLoadLocalization::UpdateText);
}

std::string AutoLoadLocalization::LocalizedText() const { return Localization::GetTextWithID(String_ID); }

void AutoLoadLocalization::Refresh() {
  const std::string text = LocalizedText();
  if (engine::TextRenderer* widget = TextWidget(UpdateText, true)) SetTextUnlessBlank(*widget, text);
}
