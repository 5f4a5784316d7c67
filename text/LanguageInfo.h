#pragma once
// One language the game can show: its code, where its font comes from (the base font for Latin
// scripts, a packaged font bundle for Japanese, Chinese and Korean), its materials, its point sizes
// and its picture in the language list. The font and materials of a bundle language are filled in
// while that language is loaded and cleared when another one replaces it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Reflection.h"
#include "text/FontSize.h"

namespace engine {
class Font;
class Material;
class Sprite;
}  // namespace engine

struct LanguageInfo {
  OSTRAK_RECORD(LanguageInfo)

  std::string Name;
  std::string bundlePath;
  std::string fontPath;
  std::string outlineMaterialPath;
  std::shared_ptr<engine::Font> RegularFont;
  std::shared_ptr<engine::Material> RegularMaterial;
  std::shared_ptr<engine::Material> OutlineMaterial;
  int32_t SuperLargeFontSize = 105;
  int32_t VeryLargeFontSize = 85;
  int32_t LargeFontSize = 70;
  int32_t LargeMediumFontSize = 60;
  int32_t MediumFontSize = 50;
  int32_t MediumSmallFontSize = 45;
  int32_t SmallFontSize = 40;
  int32_t VerySmallFontSize = 35;
  std::shared_ptr<engine::Sprite> languageSprite;

  // The point size of a size class; values outside the enumeration get the medium size.
  int GetSize(FONT_SIZE size) const;
};
