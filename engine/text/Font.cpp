/*
 * Loads font files through stb_truetype and answers layout and drawing questions from them: glyph
 * numbers, metrics, kerning and distance-field bitmaps. Loading checks the bytes, then builds a
 * new FontFace and swaps it in whole; until that has happened the queries return neutral values.
 * The query methods are const yet fill caches inside the face, so a new face starts with empty
 * ones. Lookups through fallback fonts are cached too and depend on a counter shared by all fonts,
 * which SetFallbackFonts raises.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontFileCheck.h"
#include "engine/text/GlyphAtlas.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

OSTRAK_REGISTER(Font, "Font") {
  type.Base<Asset>();
  type.Field("fontFile", &Font::fontFile_);
  type.Field("fallbackFonts", &Font::fallbackFiles_);
  type.Field("material", &Font::material_);
}

namespace {

// Bumped whenever any font's fallbacks change: cached lookups through fallbacks are then stale.
uint64_t generation = 1;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Exists for its initializer, which registers the loaders during static initialization. The loader
// turns a failed Expected into an exception, with the file name put before the reason.
const bool registeredLoaders = [] {
  auto loader = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
    auto font = Font::LoadFromFile(file);
    if (!font) throw std::runtime_error(file.filename().string() + ": " + font.error());
    return *font;
  };
  Assets::RegisterLoader(".ttf", loader);
  Assets::RegisterLoader(".otf", loader);
  return true;
}();

}  // namespace

class FontFace {
 public:
  // The stbtt_fontinfo keeps a raw pointer into these bytes, so they must neither change nor move
  // while the face lives.
  std::string bytes;
  stbtt_fontinfo info{};
  std::unordered_map<char32_t, int> glyphIndices;
  std::unordered_map<char32_t, GlyphLookup> lookups;
  uint64_t lookupGeneration = 0;
  std::unordered_map<int, AtlasGlyph> glyphs;
  GlyphAtlas atlas;
};

Font::Font() = default;
Font::~Font() = default;

Expected<std::shared_ptr<Font>> Font::LoadFromFile(const std::filesystem::path& file) {
  using Loaded = Expected<std::shared_ptr<Font>>;
  auto bytes = ReadFile(file);
  if (!bytes) return Loaded::Fail("cannot read " + file.string());
  auto font = std::make_shared<Font>();
  if (const Status loaded = font->LoadFromMemory(std::move(*bytes)); !loaded) return Loaded::Fail(loaded.error());
  return Loaded::Ok(std::move(font));
}

Status Font::LoadFromMemory(std::string bytes) {
  if (const Status usable = CheckFontFile(bytes); !usable) return Status::Fail("not a usable font: " + usable.error());
  auto face = std::make_unique<FontFace>();
  // Moved before the pointer is taken: a pointer into the parameter could be left behind by the
  // move, as short strings are stored inside the string object.
  face->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, data, offset)) return Status::Fail("not a TrueType or OpenType font");
  // Reached only on success, so a failed load leaves the earlier face and its caches in place.
  face_ = std::move(face);
  return Status::Ok();
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> cached;
  static bool tried = false;
  if (cached || tried) return cached;
  tried = true;
  std::shared_ptr<Font> font;
  if (Assets::Exists("Fonts/DejaVuSans.ttf")) font = Assets::Load<Font>("Fonts/DejaVuSans.ttf");
  if (!font) {
    auto system = LoadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (system)
      font = *system;
    else
      LogSink::Write(LogSeverity::Error, "no default font: " + system.error());
  }
  cached = font;
  return font;
}

void Font::AfterRead() {
  if (fontFile_.empty()) throw FieldError("fontFile", "a font asset names its font file");
  if (fontFile_.find("..") != std::string::npos) throw FieldError("fontFile", "font files stay inside the assets root");
  auto bytes = ReadFile(Assets::FullPath(fontFile_));
  if (!bytes) throw FieldError("fontFile", "cannot read " + fontFile_);
  if (const Status loaded = LoadFromMemory(std::move(*bytes)); !loaded)
    throw FieldError("fontFile", fontFile_ + ": " + loaded.error());
  SetFallbackFonts(std::move(fallbackFiles_));
  // This list must end up empty: a strong pointer left here would keep alive a font that
  // SetFallbackFonts chose to hold weakly.
  fallbackFiles_.clear();
}

bool Font::isValid() const { return EnsureLoaded(); }

// Walks the strong links with an explicit stack. Weak links are left out because they keep nothing
// alive, and the seen list stops fonts reachable by several paths from being expanded twice.
bool Font::HoldsOnTo(const Font* target) const {
  std::vector<const Font*> pending{this}, seen;
  while (!pending.empty()) {
    const Font* font = pending.back();
    pending.pop_back();
    if (font == target) return true;
    if (std::find(seen.begin(), seen.end(), font) != seen.end()) continue;
    seen.push_back(font);
    for (const Fallback& f : font->fallbacks_)
      if (f.strong) pending.push_back(f.strong.get());
  }
  return false;
}

void Font::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
  fallbacks_.clear();
  for (auto& font : fonts) {
    if (!font) continue;
    // If A already holds B strongly and B is now given A, A->HoldsOnTo(B) is true and B keeps A
    // weakly. Such a font needs another owner to stay available.
    if (font.get() == this || font->HoldsOnTo(this))
      fallbacks_.push_back({nullptr, font});
    else
      fallbacks_.push_back({std::move(font), {}});
  }
  // One counter for all fonts, because a font does not know which others reach it through their
  // fallbacks.
  ++generation;
}

std::vector<std::shared_ptr<Font>> Font::fallbackFonts() const {
  std::vector<std::shared_ptr<Font>> fonts;
  for (const Fallback& f : fallbacks_)
    if (auto font = f.get()) fonts.push_back(std::move(font));
  return fonts;
}

uint64_t Font::fallbackGeneration() { return generation; }

int Font::GlyphIndex(char32_t character) const {
  if (!EnsureLoaded()) return 0;
  auto it = face_->glyphIndices.find(character);
  if (it == face_->glyphIndices.end()) {
    int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character));
    // The character map may name glyphs the font lacks; their metrics would be read past the table.
    if (glyph < 0 || glyph >= face_->info.numGlyphs) glyph = 0;
    it = face_->glyphIndices.emplace(character, glyph).first;
  }
  return it->second;
}

void Font::FindGlyphIn(char32_t character, std::vector<const Font*>& visited, GlyphLookup& found) const {
  // The visited list is shared by the whole recursion: with A falling back to B and B to A, the
  // second visit to A returns here. Once found is set, the remaining siblings return here as well.
  if (found.font || std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  if (const int glyph = GlyphIndex(character)) {
    found = {this, glyph};
    return;
  }
  for (const Fallback& fallback : fallbacks_)
    if (auto font = fallback.get()) font->FindGlyphIn(character, visited, found);
}

GlyphLookup Font::FindGlyph(char32_t character) const {
  if (!EnsureLoaded()) return {this, 0};
  if (face_->lookupGeneration != generation) {
    face_->lookups.clear();
    face_->lookupGeneration = generation;
  }
  auto it = face_->lookups.find(character);
  if (it != face_->lookups.end()) return it->second;
  std::vector<const Font*> visited;
  GlyphLookup found;
  FindGlyphIn(character, visited, found);
  if (!found.font) found = {this, 0};
  // Misses are cached as {this, 0}, so a character no font has costs one walk per generation.
  face_->lookups.emplace(character, found);
  return found;
}

FontLineMetrics Font::LineMetrics(float size) const {
  // Without a face, size 10 gives ascent 8 and descent -2, so text still gets a line height of 10.
  if (!EnsureLoaded()) return {size * 0.8f, -size * 0.2f, 0};
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, size);
  return {ascent * scale, descent * scale, gap * scale};
}

float Font::Advance(int glyph, float size) const {
  if (!EnsureLoaded()) return 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
  return advance * stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

float Font::Kerning(int left, int right, float size) const {
  if (!EnsureLoaded()) return 0;
  return stbtt_GetGlyphKernAdvance(&face_->info, left, right) * stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

const AtlasGlyph& Font::Glyph(int glyph) const {
  static const AtlasGlyph none;
  if (!EnsureLoaded()) return none;
  if (auto it = face_->glyphs.find(glyph); it != face_->glyphs.end()) return it->second;
  // The empty entry returned here is not cached, so the glyph can still be baked once a device
  // draws.
  if (!GraphicsDevice::Current().drawsFrames()) return none;
  return BakeGlyph(glyph);
}

const AtlasGlyph& Font::BakeGlyph(int glyph) const {
  static const AtlasGlyph none;
  if (!EnsureLoaded()) return none;
  if (auto it = face_->glyphs.find(glyph); it != face_->glyphs.end()) return it->second;
  AtlasGlyph entry;
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, kBakeSize);
  int width = 0, height = 0, xoff = 0, yoff = 0;
  // Distance 0.5 (128) sits on the outline; the field falls to 0 kFieldSpread pixels outside.
  unsigned char* bitmap = stbtt_GetGlyphSDF(&face_->info, scale, glyph, kFieldSpread, 128,
                                            128.f / static_cast<float>(kFieldSpread), &width, &height, &xoff, &yoff);
  if (bitmap) {
    const AtlasSlot slot = face_->atlas.Add(width, height, bitmap);
    stbtt_FreeSDF(bitmap, nullptr);
    if (slot.page >= 0) {
      entry.page = slot.page;
      entry.uv = face_->atlas.UvRect(slot);
      // stb_truetype's offsets run downwards: a yoff of -30 becomes a top edge 30 pixels above the
      // baseline.
      entry.topLeft = {static_cast<float>(xoff), static_cast<float>(-yoff)};
      entry.size = {static_cast<float>(width), static_cast<float>(height)};
    }
  }
  // Glyphs without a bitmap, such as spaces, are stored with page -1 and not tried again. The
  // returned reference outlives later insertions, since unordered_map does not move its elements,
  // but not the face.
  return face_->glyphs.emplace(glyph, entry).first->second;
}

const std::vector<std::shared_ptr<Texture2D>>& Font::atlasPages() const {
  static const std::vector<std::shared_ptr<Texture2D>> none;
  return EnsureLoaded() ? face_->atlas.pages() : none;
}

}  // namespace engine
