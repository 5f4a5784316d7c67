#pragma once
// Pages of single-channel textures that glyph bitmaps are packed into, row by row (shelves). A
// page that is full gives way to a new one; glyphs never move once placed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

class Texture2D;

struct AtlasSlot {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  // pixels; y is the bottom row
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

  // Copies a bitmap (top row first, width * height bytes) into free space. Bitmaps larger than a
  // page are refused (page -1).
  AtlasSlot Add(int width, int height, const uint8_t* topRowFirst);
  Rect UvRect(const AtlasSlot& slot) const;
  const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int top = 0;  // first unused row above the shelves
  };
  bool Place(Page& page, int width, int height, int& x, int& y);

  int pageSize_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  std::vector<Page> layout_;
};

}  // namespace engine
