#pragma once
// Quads for laid-out text, one batch per atlas page (a fallback font's glyphs sit in that font's
// own pages), textured with the distance fields the Text shader reads.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture2D;

struct TextBatch {
  const Texture2D* page = nullptr;
  std::vector<glm::vec2> positions;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;  // clockwise
};

// Appends the glyph quads of layout (laid out at fontSize) to the batches, merging by page.
void BuildTextGeometry(const TextLayoutResult& layout, float fontSize, std::vector<TextBatch>& batches);

}  // namespace engine
