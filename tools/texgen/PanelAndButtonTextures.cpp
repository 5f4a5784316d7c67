// Panels, buttons and switches: the surfaces every view is built from. The 9-slice borders cover the
// rounded corners and the shadow, so views can stretch them to any size.
#include <string>

#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

void DrawPanel(Image& image) { DrawPlate(image, RoundedRect(14, 10, 242, 232, 40), PanelStyle()); }

void DrawButton(Image& image, Tint tint) { DrawPlate(image, RoundedRect(10, 8, 246, 112, 36), ButtonStyle(tint)); }

void DrawRoundButton(Image& image, Tint tint) { DrawPlate(image, Circle({64, 60}, 54), ButtonStyle(tint)); }

// A neutral face that the language list tints per state, so it stays close to white.
void DrawTintableButton(Image& image) {
  PlateStyle style = ButtonStyle(Tint::GREY);
  style.swatch = {WHITE, Hex(0xE6EBF2), Hex(0x9AA6B8)};
  style.gloss = 0.5f;
  DrawPlate(image, RoundedRect(10, 8, 246, 112, 36), style);
}

void DrawToggle(Image& image, bool on) {
  const Shape track = RoundedRect(8, 10, 184, 86, 38);
  PlateStyle trackStyle;
  trackStyle.swatch = on ? SwatchOf(Tint::GREEN) : SwatchOf(Tint::GREY);
  trackStyle.swatch.light = Darker(trackStyle.swatch.base, 0.12f);  // a sunken track is darker on top
  trackStyle.gloss = 0;
  trackStyle.shadow = Shadow{{0, 3}, 4, 0.2f};
  DrawPlate(image, track, trackStyle);
  const float knobX = on ? 146.0f : 46.0f;
  PlateStyle knobStyle;
  knobStyle.swatch = {WHITE, Hex(0xE9EEF5), on ? SwatchOf(Tint::GREEN).dark : SwatchOf(Tint::GREY).dark};
  knobStyle.outlineWidth = 3;
  knobStyle.gloss = 0.45f;
  knobStyle.shadow = Shadow{{0, 4}, 5, 0.3f};
  DrawPlate(image, Circle({knobX, 46}, 32), knobStyle);
}

}  // namespace

void AddPanelAndButtonTextures(std::vector<TextureRecipe>& out) {
  out.push_back(SlicedSprite("UI/panel_rounded.png", 256, 256, {64, 64, 64, 72}, DrawPanel));
  const SliceBorder buttonBorder{52, 52, 46, 54};
  const struct {
    const char* name;
    Tint tint;
  } buttons[] = {{"green", Tint::GREEN}, {"blue", Tint::BLUE},     {"orange", Tint::ORANGE},
                 {"red", Tint::RED},     {"purple", Tint::PURPLE}, {"grey", Tint::GREY}};
  for (const auto& button : buttons) {
    const Tint tint = button.tint;
    out.push_back(SlicedSprite(std::string("UI/button_") + button.name + ".png", 256, 128, buttonBorder,
                               [tint](Image& image) { DrawButton(image, tint); }));
  }
  out.push_back(SlicedSprite("UI/button_white.png", 256, 128, buttonBorder, DrawTintableButton));
  for (const auto& button : buttons) {
    const Tint tint = button.tint;
    out.push_back(Sprite(std::string("UI/button_round_") + button.name + ".png", 128, 128,
                         [tint](Image& image) { DrawRoundButton(image, tint); }));
  }
  out.push_back(Sprite("UI/toggle_on.png", 192, 96, [](Image& image) { DrawToggle(image, true); }));
  out.push_back(Sprite("UI/toggle_off.png", 192, 96, [](Image& image) { DrawToggle(image, false); }));
}

}  // namespace TexGen
