// One picture per language of the language list: a coloured pill with the language's code, shown on
// its button in the list and as the current language in the settings.
#include <string>

#include "tools/texgen/Font.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

void DrawLanguagePill(Image& image, const std::string& code, Tint tint) {
  PlateStyle style = ButtonStyle(tint);
  style.lipHeight = 7;
  DrawPlate(image, RoundedRect(8, 6, 248, 86, 36), style);
  const Font& font = Font::Bold();
  constexpr float CAP = 38;
  const float width = font.LineWidth(code, CAP, 2);
  GlyphStyle glyph;
  glyph.outline = SwatchOf(tint).dark;
  glyph.outlineWidth = 4;
  glyph.shadow = Shadow{{0, 3}, 3, 0.3f};
  DrawGlyph(image, Union(font.Glyphs(code, {128 - width * 0.5f, 43 + CAP * 0.5f}, CAP, 2)), glyph);
}

}  // namespace

void AddLanguageTextures(std::vector<TextureRecipe>& out) {
  // The languages of the game's language data, in its order.
  const struct {
    const char* code;
    Tint tint;
  } languages[] = {{"EN", Tint::BLUE},   {"DE", Tint::ORANGE}, {"ES", Tint::RED},  {"PT", Tint::GREEN},
                   {"VI", Tint::YELLOW}, {"JA", Tint::PINK},   {"ZH", Tint::TEAL}, {"KO", Tint::PURPLE}};
  for (const auto& language : languages) {
    const std::string code = language.code;
    const Tint tint = language.tint;
    out.push_back(Sprite("UI/Languages/" + code + ".png", 256, 96,
                         [code, tint](Image& image) { DrawLanguagePill(image, code, tint); }));
  }
}

}  // namespace TexGen
