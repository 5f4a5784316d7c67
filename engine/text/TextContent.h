#pragma once
// What screen text (UI Text) and world text (TextRenderer) share: the string, the font, size,
// alignment, wrapping, line spacing and shrink-to-fit, with the layout cached until one of them
// (or the area, or a font's fallbacks) changes.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Font;
template <class T>
class TypeBuilder;

class TextContent {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  bool wordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  // Shrink-to-fit: the size drops (down to fontSizeMin) until the text fits its area.
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool on, float minimum = 10.f) {
    autoSize_ = on;
    fontSizeMin_ = minimum;
  }

  // The font text is laid out in: the set one, else the engine's default font.
  std::shared_ptr<Font> fontForLayout() const;
  // The layout in area (cached).
  const TextLayoutResult& Layout(const Rect& area) const;
  // The size actually used by the last layout (smaller than fontSize when shrunk to fit).
  float appliedFontSize() const { return cachedSize_; }
  // Width and height the text takes when wrapped at width (unwrapped when wrapping is off).
  glm::vec2 PreferredSize(float width) const;

 protected:
  template <class T>
  friend void ReflectTextContent(TypeBuilder<T>& type);

  std::string text_;
  std::shared_ptr<Font> font_;
  float fontSize_ = 36.f;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  bool wordWrap_ = true;
  float lineSpacing_ = 1.f;
  bool autoSize_ = false;
  float fontSizeMin_ = 10.f;

 private:
  TextLayoutResult Compute(const Font& font, const Rect& area, float size) const;

  mutable TextLayoutResult cached_;
  mutable std::string cachedText_;
  mutable const Font* cachedFont_ = nullptr;
  mutable Rect cachedArea_;
  mutable float cachedRequest_ = -1, cachedSize_ = 0, cachedSpacing_ = 0, cachedMin_ = 0;
  mutable int cachedAlignment_ = -1;
  mutable bool cachedWrap_ = false, cachedAuto_ = false;
  mutable uint64_t cachedGeneration_ = 0;
};

}  // namespace engine
