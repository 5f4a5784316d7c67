/*
 * Refresh looks up the current LanguageInfo through the Localization singleton, then pushes its
 * font and one of its two materials into the widget TextWidget resolves.
 */
#include "text/AutoLoadFont.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "text/Localization.h"

OSTRAK_REGISTER(AutoLoadFont, "AutoLoadFont") {
  type.Base<LocalizedComponent>();
  type.Field("UpdateText", &AutoLoadFont::UpdateText);
  type.Field("IsOutlineText", &AutoLoadFont::IsOutlineText);
}

void AutoLoadFont::Refresh() {
  const Localization* localization = Localization::Instance();
  const LanguageInfo* info = localization ? localization->CurrentLanguageInfo() : nullptr;
  if (!info) return;
  engine::TextRenderer* widget = TextWidget(UpdateText, false);
  if (!widget) return;
  widget->SetFont(info->RegularFont);
  // There is no fallback between the two: with IsOutlineText true and a null OutlineMaterial, no
  // material is set at all.
  if (const auto& material = IsOutlineText ? info->OutlineMaterial : info->RegularMaterial)
    widget->SetSharedMaterial(material);
}
