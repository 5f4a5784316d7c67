#pragma once
// One promotion in memory (its answer, its picture once loaded and the frame grid of that
// picture), and one native ad kept ready for the promotion buttons.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "sdk/CrossPromoResponse.h"

namespace engine {
class Texture2D;
}

namespace Platform {
class NativeAd;
}

namespace Ostrak {

struct CrossPromoData {
  static constexpr std::int32_t DEFAULT_CELL_SIZE = 256;

  CrossPromoResponse response;
  std::shared_ptr<engine::Texture2D> texture;  // none while not loaded
  std::int32_t cellSize = DEFAULT_CELL_SIZE;   // frame edge in pixels
  glm::vec2 textureSize{0, 0};
  glm::vec2 gridSize{0, 0};  // frames per row and per column, fractional

  // From the picture's size and the frame width of response.resolution; nothing without a picture.
  void ComputeFrameGrid();
  // The frame width a resolution text names ("128x128" -> 128): the text before the first "x",
  // when it is a positive whole number.
  static std::optional<std::int32_t> FrameWidth(std::string_view resolution);
};

struct NativeAdItem {
  static constexpr std::int32_t NEW = 0;
  static constexpr std::int32_t IN_USE = 1;
  static constexpr std::int32_t DONE = 2;

  std::shared_ptr<Platform::NativeAd> ad;
  std::int32_t status = NEW;
};

}  // namespace Ostrak
