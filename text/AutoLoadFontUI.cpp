/*
 * Refresh copies font, material and, if asked, point size from the current LanguageInfo into the
 * widget, and does nothing while no language is chosen.
 */
#include "text/AutoLoadFontUI.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "text/Localization.h"

OSTRAK_REGISTER(AutoLoadFontUI, "AutoLoadFontUI") {
  type.Base<LocalizedComponent>();
  type.Field("UpdateText", &AutoLoadFontUI::UpdateText);
  type.Field("IsOutlineText", &AutoLoadFontUI::IsOutlineText);
  type.Field("fontSize", &AutoLoadFontUI::fontSize);
  type.Field("ShouldUpdateFontSize", &AutoLoadFontUI::ShouldUpdateFontSize);
}

void AutoLoadFontUI::Refresh() {
  const Localization* localization = Localization::Instance();
  const LanguageInfo* info = localization ? localization->CurrentLanguageInfo() : nullptr;
  if (!info) return;
  engine::Text* widget = TextWidget(UpdateText, false);
  if (!widget) return;
  widget->SetFont(info->RegularFont);
  if (const auto& material = IsOutlineText ? info->OutlineMaterial : info->RegularMaterial)
    widget->SetMaterial(material);
  // LanguageInfo holds whole numbers and the widget takes a float: MEDIUM_LARGE with the default
  // sizes gives 60, passed as 60.0f. With the flag off, this method sets no size.
  if (ShouldUpdateFontSize) widget->SetFontSize(static_cast<float>(info->GetSize(fontSize)));
}
