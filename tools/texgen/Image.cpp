/*
 * Stores and composites float pixels and turns them into PNG bytes. Drawing accumulates colour and
 * alpha through blending; filling the clear pixels with nearby colour comes after that, since it
 * looks at the final alpha. Encoding rounds the pixels to 8 bits first and leaves the image
 * unchanged.
 */
#include "tools/texgen/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace TexGen {

namespace {

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Appends to the vector that EncodePng passes as context, so the output may arrive in several
// pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int width, int height, Rgba clear) : width_(width), height_(height) {
  // Checked before the pixel count is computed, because a negative size cast to an unsigned type
  // would become enormous.
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("an image needs a positive size");
  }
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), clear);
}

// The position must lie inside the image; it is not checked here.
void Image::Blend(int x, int y, Rgba colour, float coverage) {
  const float sa = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) {
    return;
  }
  Rgba& d = pixels_[Index(x, y)];
  const float da = d.a * (1.0f - sa);
  const float a = sa + da;
  // Colours are not premultiplied, so the weighted sum is divided by the new alpha, which the
  // early return keeps above zero. White at half coverage over opaque black gives 0.5; over a
  // clear pixel it stays pure white.
  d.r = (colour.r * sa + d.r * da) / a;
  d.g = (colour.g * sa + d.g * da) / a;
  d.b = (colour.b * sa + d.b * da) / a;
  d.a = a;
}

void Image::BleedColourIntoClearPixels(int passes) {
  // Alpha below half a step of 8 bits writes as 0, so such pixels count as clear here too.
  constexpr float VISIBLE = 0.5f / 255.0f;
  std::vector<bool> known(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    known[i] = pixels_[i].a >= VISIBLE;
  }
  for (int pass = 0; pass < passes; ++pass) {
    // Newly filled pixels count from the next pass on, so colour spreads one pixel per pass
    // whatever the scan order.
    std::vector<bool> next = known;
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (known[Index(x, y)]) {
          continue;
        }
        float r = 0, g = 0, b = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || !known[Index(nx, ny)]) {
              continue;
            }
            const Rgba& n = pixels_[Index(nx, ny)];
            r += n.r;
            g += n.g;
            b += n.b;
            ++count;
          }
        }
        if (count > 0) {
          Rgba& p = pixels_[Index(x, y)];
          // Alpha is kept, so the pixel stays invisible.
          p = {r / static_cast<float>(count), g / static_cast<float>(count), b / static_cast<float>(count), p.a};
          next[Index(x, y)] = true;
          changed = true;
        }
      }
    }
    known = std::move(next);
    // Nothing changes once all pixels are known, or when none was visible to begin with.
    if (!changed) {
      break;
    }
  }
}

std::vector<std::uint8_t> Image::ToRgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Rgba& p : pixels_) {
    bytes.push_back(ToByte(p.r));
    bytes.push_back(ToByte(p.g));
    bytes.push_back(ToByte(p.b));
    bytes.push_back(ToByte(p.a));
  }
  return bytes;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  const std::vector<std::uint8_t> rgba = image.ToRgba8();
  std::vector<std::uint8_t> png;
  const int ok =
      stbi_write_png_to_func(AppendBytes, &png, image.Width(), image.Height(), 4, rgba.data(), image.Width() * 4);
  if (ok == 0 || png.empty()) {
    throw std::runtime_error("the PNG encoder failed");
  }
  return png;
}

}  // namespace TexGen
