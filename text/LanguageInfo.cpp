/*
 * Registers the fields of a language entry and turns a size class into that entry's point size.
 * Entries sit by value in LanguageData::infos, and Localization fills in or clears their font and
 * materials as languages change.
 */
#include "text/LanguageInfo.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

OSTRAK_REGISTER(LanguageInfo, "LanguageInfo") {
  type.Field("Name", &LanguageInfo::Name);
  type.Field("bundlePath", &LanguageInfo::bundlePath);
  type.Field("fontPath", &LanguageInfo::fontPath);
  type.Field("outlineMaterialPath", &LanguageInfo::outlineMaterialPath);
  type.Field("RegularFont", &LanguageInfo::RegularFont);
  type.Field("RegularMaterial", &LanguageInfo::RegularMaterial);
  type.Field("OutlineMaterial", &LanguageInfo::OutlineMaterial);
  type.Field("SuperLargeFontSize", &LanguageInfo::SuperLargeFontSize);
  type.Field("VeryLargeFontSize", &LanguageInfo::VeryLargeFontSize);
  type.Field("LargeFontSize", &LanguageInfo::LargeFontSize);
  type.Field("LargeMediumFontSize", &LanguageInfo::LargeMediumFontSize);
  type.Field("MediumFontSize", &LanguageInfo::MediumFontSize);
  type.Field("MediumSmallFontSize", &LanguageInfo::MediumSmallFontSize);
  type.Field("SmallFontSize", &LanguageInfo::SmallFontSize);
  type.Field("VerySmallFontSize", &LanguageInfo::VerySmallFontSize);
  type.Field("languageSprite", &LanguageInfo::languageSprite);
}

// With the default sizes, SUPER_LARGE gives 105 and VERY_SMALL gives 35.
int LanguageInfo::GetSize(FONT_SIZE size) const {
  switch (size) {
    case FONT_SIZE::SUPER_LARGE:
      return SuperLargeFontSize;
    case FONT_SIZE::VERY_LARGE:
      return VeryLargeFontSize;
    case FONT_SIZE::LARGE:
      return LargeFontSize;
    // The enumerator and the field put the two words in opposite order, but both mean the step
    // between LARGE (70) and MEDIUM (50), 60 by default.
    case FONT_SIZE::MEDIUM_LARGE:
      return LargeMediumFontSize;
    case FONT_SIZE::MEDIUM_SMALL:
      return MediumSmallFontSize;
    case FONT_SIZE::SMALL:
      return SmallFontSize;
    case FONT_SIZE::VERY_SMALL:
      return VerySmallFontSize;
    // Leaves the switch to share the final return with values that match no case, so a stored 9
    // also gives MediumFontSize.
    case FONT_SIZE::MEDIUM:
      break;
  }
  return MediumFontSize;
}
