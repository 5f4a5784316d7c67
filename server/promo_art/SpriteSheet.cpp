/*
 * Turns a shading function into an animation sheet held in memory and saved as a PNG. Paint finds
 * the frame and loop phase of each pixel, averages a grid of samples from the shader and stores
 * the result as RGBA bytes, which WritePng hands to stb. Over is the blending step with which
 * shaders layer their shapes. Colours are kept unmultiplied by alpha throughout, and both
 * averaging and blending weight them by it.
 */
#include "server/promo_art/SpriteSheet.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ostrak::devserver {
namespace {

constexpr int SUPERSAMPLES = 4;  // per axis
constexpr int CHANNELS = 4;

unsigned char ToByte(float value) {
  return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// With both alphas at 0.5 the result's alpha is 0.75, and src supplies 0.5 / 0.75, two thirds, of
// the colour.
Rgba Over(const Rgba& dst, const Rgba& src) {
  const float a = src.a + dst.a * (1.0f - src.a);
  // Two fully transparent colours would otherwise divide by zero below.
  if (a <= 0.0f) {
    return {0.0f, 0.0f, 0.0f, 0.0f};
  }
  const auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / a; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

SpriteSheet::SpriteSheet(int width, int height, int cellSize) : width_(width), height_(height), cellSize_(cellSize) {
  // The size test comes first so that the remainders never divide by zero.
  if (cellSize <= 0 || width % cellSize != 0 || height % cellSize != 0) {
    throw std::invalid_argument("a sprite sheet must be a whole number of frames");
  }
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CHANNELS);
}

void SpriteSheet::Paint(const Shader& shade) {
  const int columns = width_ / cellSize_;
  const float cell = static_cast<float>(cellSize_);
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      // In a 512 by 256 sheet of 128 pixel frames, pixel (130, 140) is in row 1, column 1: frame 1
      // * 4 + 1 = 5 of 8, phase 0.625. The last frame has phase 0.875, not 1, so the loop does not
      // show its first picture twice.
      const int frame = (py / cellSize_) * columns + px / cellSize_;
      const float phase = static_cast<float>(frame) / static_cast<float>(FrameCount());
      Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int sy = 0; sy < SUPERSAMPLES; ++sy) {
        for (int sx = 0; sx < SUPERSAMPLES; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid, 0.125 to 0.875 into the pixel, which
          // keeps x and y below 1.
          const float x = (static_cast<float>(px % cellSize_) + (sx + 0.5f) / SUPERSAMPLES) / cell;
          const float y = (static_cast<float>(py % cellSize_) + (sy + 0.5f) / SUPERSAMPLES) / cell;
          const Rgba sample = shade(x, y, phase);
          // Weighting by alpha keeps transparent samples from tinting an edge: eight opaque red
          // and eight clear samples give full red at alpha 0.5.
          sum.r += sample.r * sample.a;
          sum.g += sample.g * sample.a;
          sum.b += sample.b * sample.a;
          sum.a += sample.a;
        }
      }
      const float count = SUPERSAMPLES * SUPERSAMPLES;
      unsigned char* pixel = &pixels_[(static_cast<std::size_t>(py) * width_ + px) * CHANNELS];
      const float alpha = sum.a / count;
      const float unpremultiply = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
      pixel[0] = ToByte(sum.r * unpremultiply);
      pixel[1] = ToByte(sum.g * unpremultiply);
      pixel[2] = ToByte(sum.b * unpremultiply);
      pixel[3] = ToByte(alpha);
    }
  }
}

bool SpriteSheet::WritePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width_, height_, CHANNELS, pixels_.data(), width_ * CHANNELS) != 0;
}

}  // namespace ostrak::devserver
