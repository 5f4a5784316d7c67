#pragma once
// A TrueType or OpenType font: metrics for laying text out, glyph lookup through a list of
// fallback fonts (a CJK font falls back to the base font and the base font to the CJK font; each
// font is asked once per lookup, so such circles are harmless) and signed-distance-field glyph
// bitmaps packed into atlas pages on first use. Bitmaps are only made while a graphics device
// draws; headless runs lay text out from the metrics alone.
//
// Files: ".ttf" and ".otf" assets load as fonts. A font asset adds fallbacks and a default
// material: {"type": "Font", "fields": {"fontFile": "Fonts/DejaVuSans.ttf", "fallbackFonts":
// ["Fonts/DroidSansFallbackFull.ttf"], "material": "Fonts/DejaVuSans_Regular.json"}}.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Expected.h"
#include "engine/render/Rect.h"

namespace engine {

class Material;
class Texture2D;
class FontFace;

struct FontLineMetrics {
  float ascent = 0, descent = 0, lineGap = 0;  // pixels at the asked size; descent is negative
  float lineHeight() const { return ascent - descent + lineGap; }
};

struct GlyphLookup {
  const class Font* font = nullptr;  // the font that has the glyph
  int glyph = 0;                     // 0 with the asked font: no font has the character
};

// A glyph's bitmap in the atlas, measured at the baking size.
struct AtlasGlyph {
  int page = -1;         // -1: nothing to draw (spaces, or no bitmap made yet)
  Rect uv;               // in the page
  glm::vec2 topLeft{0};  // offset of the bitmap's top-left corner from the pen, y up
  glm::vec2 size{0};     // bitmap size in pixels
};

class Font final : public Asset {
  OSTRAK_OBJECT(Font)

 public:
  // Em size at which distance fields are baked, and their spread in pixels at that size.
  static constexpr float kBakeSize = 48.f;
  static constexpr int kFieldSpread = 6;

  Font();
  ~Font() override;

  static Expected<std::shared_ptr<Font>> LoadFromFile(const std::filesystem::path& file);
  Status LoadFromMemory(std::string bytes);
  // The engine's fallback for text without a font: Fonts/DejaVuSans.ttf under the assets root,
  // else the system's DejaVu Sans; none (logged once) when neither can be read.
  static std::shared_ptr<Font> Default();

  bool isValid() const;
  // The fonts asked, in order, for characters this one lacks.
  std::vector<std::shared_ptr<Font>> fallbackFonts() const;
  // A fallback that leads back to this font (the CJK font and the base font falling back to each
  // other) is held weakly, so such circles do not keep both fonts alive for ever.
  void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);
  // Moves on whenever any font's fallbacks change (cached text layouts are stale then).
  static uint64_t fallbackGeneration();
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // Reads the font file a font asset names.
  void AfterRead() override;

  // This font's own glyph for the character, 0 when it has none.
  int GlyphIndex(char32_t character) const;
  bool HasCharacter(char32_t character) const { return GlyphIndex(character) != 0; }
  // This font first, then the fallbacks depth first; {this, 0} when none has it.
  GlyphLookup FindGlyph(char32_t character) const;

  FontLineMetrics LineMetrics(float size) const;
  float Advance(int glyph, float size) const;
  float Kerning(int left, int right, float size) const;
  // The glyph's atlas entry, baking it on first use while a device draws.
  const AtlasGlyph& Glyph(int glyph) const;
  // Bakes the glyph's distance field into the atlas now (what Glyph does when drawing).
  const AtlasGlyph& BakeGlyph(int glyph) const;
  const std::vector<std::shared_ptr<Texture2D>>& atlasPages() const;

 private:
  struct Fallback {
    std::shared_ptr<Font> strong;
    std::weak_ptr<Font> weak;
    std::shared_ptr<Font> get() const { return strong ? strong : weak.lock(); }
  };
  bool EnsureLoaded() const { return face_ != nullptr; }
  // Whether this font reaches target through the fallbacks it holds strongly.
  bool HoldsOnTo(const Font* target) const;
  void FindGlyphIn(char32_t character, std::vector<const Font*>& visited, GlyphLookup& found) const;

  std::string fontFile_;
  std::vector<std::shared_ptr<Font>> fallbackFiles_;  // as the font asset lists them
  std::vector<Fallback> fallbacks_;
  std::shared_ptr<Material> material_;
  std::unique_ptr<FontFace> face_;
};

}  // namespace engine
