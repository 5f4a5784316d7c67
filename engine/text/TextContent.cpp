/*
 * Lays out a component's text and remembers the result. Layout compares its inputs with the copies
 * stored at the last run and recomputes on a difference; with auto size on it then searches for a
 * smaller size. PreferredSize goes through Compute as well but leaves the cache alone.
 */
#include "engine/text/TextContent.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {

std::shared_ptr<Font> TextContent::fontForLayout() const {
  if (font_ && font_->isValid()) return font_;
  return Font::Default();
}

TextLayoutResult TextContent::Compute(const Font& font, const Rect& area, float size) const {
  TextLayoutSettings settings;
  settings.font = &font;
  settings.fontSize = size;
  settings.alignment = alignment_;
  settings.wordWrap = wordWrap_;
  settings.lineSpacing = lineSpacing_;
  settings.area = area;
  return LayoutText(DecodeUtf8(text_), settings);
}

// The reference returned is to the cache itself, so a later call with other inputs changes what it
// shows. An input that is added to the layout must join both the comparison and the copies below,
// or stale layouts come back.
const TextLayoutResult& TextContent::Layout(const Rect& area) const {
  const auto font = fontForLayout();
  const uint64_t generation = Font::fallbackGeneration();
  const bool fresh = cachedText_ == text_ && cachedFont_ == font.get() && cachedArea_ == area &&
                     cachedRequest_ == fontSize_ && cachedSpacing_ == lineSpacing_ &&
                     cachedAlignment_ == static_cast<int>(alignment_) && cachedWrap_ == wordWrap_ &&
                     cachedAuto_ == autoSize_ && cachedMin_ == fontSizeMin_ && cachedGeneration_ == generation;
  if (fresh) return cached_;
  cachedText_ = text_;
  cachedFont_ = font.get();
  cachedArea_ = area;
  cachedRequest_ = fontSize_;
  cachedSpacing_ = lineSpacing_;
  cachedAlignment_ = static_cast<int>(alignment_);
  cachedWrap_ = wordWrap_;
  cachedAuto_ = autoSize_;
  cachedMin_ = fontSizeMin_;
  cachedGeneration_ = generation;
  cachedSize_ = fontSize_;
  if (!font) {
    cached_ = {};
    return cached_;
  }
  cached_ = Compute(*font, area, fontSize_);
  const auto fits = [&](const TextLayoutResult& r) {
    // Half a pixel of slack absorbs rounding. With wrapping on, only the height is tested, because
    // the lines were already broken at the area's width.
    return r.size.y <= area.height + 0.5f && (wordWrap_ || r.size.x <= area.width + 0.5f);
  };
  if (autoSize_ && !fits(cached_)) {
    // The largest whole size that fits, by halving the range of sizes.
    float low = std::max(1.f, std::min(fontSizeMin_, fontSize_)), high = fontSize_;
    // The smallest size is laid out first and stays the answer when nothing fits; the text then
    // overflows at that size.
    TextLayoutResult best = Compute(*font, area, low);
    float bestSize = low;
    // Between 10 and 36 the first try is 23; if it fits the next is 29, otherwise 16.
    while (high - low > 1.f) {
      const float middle = std::floor((low + high) * 0.5f);
      TextLayoutResult attempt = Compute(*font, area, middle);
      if (fits(attempt)) {
        low = middle;
        best = std::move(attempt);
        bestSize = middle;
      } else {
        high = middle;
      }
    }
    cached_ = std::move(best);
    cachedSize_ = bestSize;
  }
  return cached_;
}

glm::vec2 TextContent::PreferredSize(float width) const {
  const auto font = fontForLayout();
  if (!font) return glm::vec2(0);
  // The area's height only moves lines up or down and never changes the measured size, so 0 will
  // do.
  return Compute(*font, Rect{0, 0, width, 0}, fontSize_).size;
}

}  // namespace engine
