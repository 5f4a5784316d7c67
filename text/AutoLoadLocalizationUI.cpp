/*
 * Refresh looks the identifier up in Localization's shared table and writes the result to the
 * resolved widget, unless that result is blank or no widget is found.
 */
#include "text/AutoLoadLocalizationUI.h"

#include "engine/core/TypeRegistration.h"
#include "engine/ui/Text.h"
#include "text/Localization.h"

OSTRAK_REGISTER(AutoLoadLocalizationUI, "AutoLoadLocalizationUI") {
  type.Base<LocalizedComponent>();
  type.Field("String_ID", &AutoLoadLocalizationUI::String_ID);
  type.Field("UpdateText", &AutoLoadLocalizationUI::UpdateText);
}

void AutoLoadLocalizationUI::Refresh() {
  const std::string text = Localization::GetTextWithID(String_ID);
  if (engine::Text* widget = TextWidget(UpdateText, true)) SetTextUnlessBlank(*widget, text);
}
