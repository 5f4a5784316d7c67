#pragma once
// Promotion pictures come from addresses the backend hands out, so they are checked before they
// cost memory: a file larger than MAX_PICTURE_BYTES or a picture wider or taller than
// MAX_PICTURE_EDGE pixels is refused before it is decoded.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Expected.h"

namespace engine {
class Texture2D;
}

namespace Ostrak {

class CrossPromoPicture {
 public:
  CrossPromoPicture() = delete;

  static constexpr std::size_t MAX_PICTURE_BYTES = 8u << 20;
  static constexpr int MAX_PICTURE_EDGE = 4096;

  // The decoded picture, or the reason there is none.
  static engine::Expected<std::shared_ptr<engine::Texture2D>> Decode(std::string_view bytes);
};

}  // namespace Ostrak
