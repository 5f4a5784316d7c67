#pragma once
// The pictures of the simulated creatives, drawn from their colour: a poster (the media of native
// ads and full-screen ads) and a round icon (banners and native ads). Drawn on the CPU, the same
// colour and size give the same pixels.
#include <memory>

#include "engine/core/Color.h"

namespace engine {
class Texture2D;
}

namespace Platform {

class CreativeArt {
 public:
  CreativeArt() = delete;

  // A diagonal gradient of the colour with a soft highlight, corners rounded by cornerRadius pixels.
  static std::shared_ptr<engine::Texture2D> Poster(const engine::Color& color, int width, int height,
                                                   float cornerRadius);
  // A shaded disc of the colour on a transparent square, edges smoothed.
  static std::shared_ptr<engine::Texture2D> Icon(const engine::Color& color, int size);
};

}  // namespace Platform
