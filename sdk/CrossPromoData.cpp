/*
 * Works out how many animation frames a picture holds per row and per column, from its pixel size
 * and the frame width named in the answer. The texture has to be set first; when the width text is
 * unusable, the current cellSize stays in force.
 */
#include "sdk/CrossPromoData.h"

#include <charconv>

#include "engine/render/Texture2D.h"

namespace Ostrak {

std::optional<std::int32_t> CrossPromoData::FrameWidth(std::string_view resolution) {
  // Without an "x" the whole text counts as the width, so "256" gives 256.
  std::string_view width = resolution.substr(0, resolution.find('x'));
  while (!width.empty() && (width.front() == ' ' || width.front() == '\t')) width.remove_prefix(1);
  while (!width.empty() && (width.back() == ' ' || width.back() == '\t')) width.remove_suffix(1);
  // from_chars accepts a minus sign but no plus.
  if (!width.empty() && width.front() == '+') width.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), value);
  // A frame of no pixels would make a grid of endless frames.
  if (width.empty() || error != std::errc() || end != width.data() + width.size() || value <= 0) return std::nullopt;
  return value;
}

void CrossPromoData::ComputeFrameGrid() {
  if (!texture) return;
  textureSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  if (!response.resolution.empty()) {
    if (const auto width = FrameWidth(response.resolution)) cellSize = *width;
  }
  // A 1024 x 512 picture with cells of 128 gives 8 x 4.
  gridSize = textureSize / static_cast<float>(cellSize);
}

}  // namespace Ostrak
