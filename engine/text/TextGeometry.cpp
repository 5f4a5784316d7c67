/*
 * Turns placed glyphs into textured quads: each glyph is scaled from the size it was baked at to
 * fontSize, matched to the batch of its atlas page and appended there. Batches that already hold
 * quads are extended, not cleared.
 */
#include "engine/text/TextGeometry.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

namespace engine {

void BuildTextGeometry(const TextLayoutResult& layout, float fontSize, std::vector<TextBatch>& batches) {
  const float scale = fontSize / Font::kBakeSize;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const AtlasGlyph& glyph = placed.font->Glyph(placed.glyph);
    if (glyph.page < 0) continue;
    const Texture2D* page = placed.font->atlasPages()[static_cast<size_t>(glyph.page)].get();
    auto it = std::find_if(batches.begin(), batches.end(), [&](const TextBatch& b) { return b.page == page; });
    if (it == batches.end()) {
      batches.push_back({page, {}, {}, {}});
      it = batches.end() - 1;
    }
    TextBatch& batch = *it;
    const glm::vec2 topLeft = placed.origin + glyph.topLeft * scale;
    const glm::vec2 size = glyph.size * scale;
    // Taken before the corners go in, so the indices point at this glyph: with 4 vertices present
    // the triangles are 4 5 6 and 4 6 7. The uv corners must keep the same order as the positions.
    const uint32_t first = static_cast<uint32_t>(batch.positions.size());
    batch.positions.insert(batch.positions.end(), {{topLeft.x, topLeft.y - size.y},
                                                   topLeft,
                                                   {topLeft.x + size.x, topLeft.y},
                                                   {topLeft.x + size.x, topLeft.y - size.y}});
    const Rect& uv = glyph.uv;
    batch.uv.insert(batch.uv.end(), {uv.min(), {uv.xMin(), uv.yMax()}, uv.max(), {uv.xMax(), uv.yMin()}});
    batch.triangles.insert(batch.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

}  // namespace engine
