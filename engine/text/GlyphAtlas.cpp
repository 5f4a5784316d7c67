/*
 * Packs bitmaps into square textures by first fit: Add offers a bitmap to each page in turn, and
 * Place looks for a shelf on that page or opens a new one. layout_ holds the shelves and pages_
 * the textures; both grow together, so one index serves both.
 */
#include "engine/text/GlyphAtlas.h"

#include <cstring>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {
// Empty pixels between glyphs keep bilinear samples of one from bleeding into the next.
constexpr int kGap = 1;
}  // namespace

// Changes x, y and the page only on success. A shelf 20 high takes heights 12 to 20, since 20 * 6
// / 10 is 12.
bool GlyphAtlas::Place(Page& page, int width, int height, int& x, int& y) {
  for (Shelf& shelf : page.shelves) {
    // A shelf takes glyphs up to its height, not much smaller ones (they would waste the row).
    if (height > shelf.height || height < shelf.height * 6 / 10) continue;
    if (shelf.used + width + kGap > pageSize_) continue;
    x = shelf.used;
    y = shelf.y;
    shelf.used += width + kGap;
    return true;
  }
  if (page.top + height + kGap > pageSize_ || width + kGap > pageSize_) return false;
  page.shelves.push_back({page.top, height, width + kGap});
  x = 0;
  y = page.top;
  page.top += height + kGap;
  return true;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const uint8_t* topRowFirst) {
  AtlasSlot slot;
  // The gap counts against the page too, so a 1024 page takes at most 1023 pixels each way. What
  // passes here fits an empty page, which is why the last Place goes unchecked.
  if (width <= 0 || height <= 0 || width + kGap > pageSize_ || height + kGap > pageSize_) return slot;
  int x = 0, y = 0;
  size_t pageIndex = 0;
  for (; pageIndex < layout_.size(); ++pageIndex)
    if (Place(layout_[pageIndex], width, height, x, y)) break;
  if (pageIndex == layout_.size()) {
    layout_.emplace_back();
    auto page = std::make_shared<Texture2D>(pageSize_, pageSize_, TextureFormat::R8);
    page->SetAssetPath("Builtin/GlyphAtlas");
    pages_.push_back(std::move(page));
    Place(layout_.back(), width, height, x, y);
  }
  Texture2D& texture = *pages_[pageIndex];
  std::vector<uint8_t>& data = texture.mutableData();
  for (int row = 0; row < height; ++row) {
    const int atlasRow = y + (height - 1 - row);  // the atlas keeps the bottom row first
    std::memcpy(data.data() + static_cast<size_t>(atlasRow) * static_cast<size_t>(pageSize_) + static_cast<size_t>(x),
                topRowFirst + static_cast<size_t>(row) * static_cast<size_t>(width), static_cast<size_t>(width));
  }
  texture.Apply();
  slot.page = static_cast<int>(pageIndex);
  slot.x = x;
  slot.y = y;
  slot.width = width;
  slot.height = height;
  return slot;
}

Rect GlyphAtlas::UvRect(const AtlasSlot& slot) const {
  const float size = static_cast<float>(pageSize_);
  return {slot.x / size, slot.y / size, slot.width / size, slot.height / size};
}

}  // namespace engine
