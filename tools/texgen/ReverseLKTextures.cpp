// The reverse line knight: the digit badge each portal wears, the swirl of the portal on the
// ground, and the trodden earth of the yard the soldier defends.
#include <cmath>
#include <string>

#include "tools/texgen/Font.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Style.h"
#include "tools/texgen/TextureGroups.h"

namespace TexGen {

namespace {

// A round purple plate with the portal's number large enough to read on a phone.
void DrawDigitBadge(Image& image, int digit) {
  PlateStyle style = ButtonStyle(Tint::PURPLE);
  style.lipHeight = 8;
  DrawPlate(image, Circle({128, 124}, 112), style);
  const Font& font = Font::Bold();
  constexpr float CAP = 132;
  const std::string text = std::to_string(digit);
  const float width = font.LineWidth(text, CAP);
  GlyphStyle glyph;
  glyph.outline = SwatchOf(Tint::PURPLE).dark;
  glyph.outlineWidth = 6;
  DrawGlyph(image, Union(font.Glyphs(text, {128 - width * 0.5f, 120 + CAP * 0.5f}, CAP)), glyph);
}

// Concentric rings twisted into a swirl, fading out at the rim, drawn flat on the ground.
void DrawPortalSwirl(Image& image) {
  const Noise noise(0x50A7u);
  FillImage(image, [&](Vec2 p) {
    const float dx = p.x - 128;
    const float dy = p.y - 128;
    const float radius = std::sqrt(dx * dx + dy * dy) / 128;
    if (radius >= 1) return Rgba{0, 0, 0, 0};
    const float angle = std::atan2(dy, dx);
    const float swirl = 0.5f + 0.5f * std::sin(angle * 3 + radius * 14);
    const float grain = noise.Fractal(p.x / 32, p.y / 32, 8, 2);
    Rgba tone = Mix(Hex(0x4A1E7A), Hex(0xB46CFF), swirl * (1 - radius) + grain * 0.2f);
    tone = Mix(tone, Hex(0xF2E4FF), std::fmax(0.0f, 0.35f - radius) * 2);
    return WithAlpha(tone, std::fmin(1.0f, (1 - radius) * 3));
  });
}

void DrawYard(Image& image) {
  const Noise noise(0x7A2Du);
  const float size = static_cast<float>(image.Width());
  FillImage(image, [&](Vec2 p) {
    const float patches = noise.Fractal(p.x / size * 4, p.y / size * 4, 4, 3);
    const float grit = noise.Hash(static_cast<int>(p.x), static_cast<int>(p.y));
    Rgba tone = Mix(Hex(0x5E6B3F), Hex(0x7C7A4E), patches);
    if (grit > 0.94f) return Lighter(tone, 0.15f);
    if (grit < 0.05f) return Darker(tone, 0.15f);
    return tone;
  });
}

}  // namespace

void AddReverseLKTextures(std::vector<TextureRecipe>& out) {
  for (int digit = 0; digit <= 9; ++digit)
    out.push_back(Sprite("ReverseLK/digit_" + std::to_string(digit) + ".png", 256, 256,
                         [digit](Image& image) { DrawDigitBadge(image, digit); }));
  out.push_back(Sprite("ReverseLK/portal_swirl.png", 256, 256, DrawPortalSwirl));
  out.push_back(Tile("ReverseLK/yard.png", 256, 256, DrawYard));
}

}  // namespace TexGen
