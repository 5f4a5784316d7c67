/*
 * Holds RGBA pixels, four bytes each, with rows counted from the top. Decoded images keep their
 * rows the other way up, so FromDecoded and ToDecoded flip them at the border and the drawing code
 * need not care. FillRect and Blend clip to the picture, which lets callers pass coordinates
 * outside it.
 */
#include "tools/gallery/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Gallery {

// Negative sizes become 0 and give an empty buffer. The buffer size is computed from width_ and
// height_, so those must be declared before rgba_.
Picture::Picture(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
  FillRect(0, 0, width_, height_, fill);
}

Picture Picture::FromDecoded(const engine::DecodedImage& image) {
  Picture picture(image.width, image.height, {});
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // In an image of three rows, picture row 0 comes from decoded row 2. The decoded buffer must
  // hold width * height * 4 bytes.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&picture.rgba_[picture.Index(0, y)], &image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row],
                row);
  return picture;
}

engine::DecodedImage Picture::ToDecoded() const {
  engine::DecodedImage image{width_, height_, std::vector<std::uint8_t>(rgba_.size())};
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::memcpy(&image.rgba[static_cast<std::size_t>(height_ - 1 - y) * row], &rgba_[Index(0, y)], row);
  return image;
}

Colour Picture::At(int x, int y) const {
  const std::uint8_t* p = &rgba_[Index(x, y)];
  return {p[0], p[1], p[2], p[3]};
}

void Picture::FillRect(int left, int top, int width, int height, Colour colour) {
  // The ends are exclusive. Left -5 with width 20 paints columns 0 to 14, and a rectangle wholly
  // outside gives an empty range.
  const int x0 = std::max(left, 0), x1 = std::min(left + width, width_);
  const int y0 = std::max(top, 0), y1 = std::min(top + height, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      std::uint8_t* p = &rgba_[Index(x, y)];
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = colour.a;
    }
}

void Picture::Blend(int x, int y, Colour colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float alpha = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(colour.a) / 255.0f;
  if (alpha <= 0) return;
  std::uint8_t* p = &rgba_[Index(x, y)];
  // Moves a channel towards the new colour by alpha: from 100 towards 200 at 0.5 gives 150.
  const auto mix = [alpha](std::uint8_t under, std::uint8_t over) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(under) + (static_cast<float>(over) - under) * alpha));
  };
  p[0] = mix(p[0], colour.r);
  p[1] = mix(p[1], colour.g);
  p[2] = mix(p[2], colour.b);
  // Opacity moves towards 255 by the same share, so blending never makes a pixel more transparent.
  p[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(p[3]) + (255.0f - p[3]) * alpha));
}

void Picture::Draw(const Picture& source, int left, int top) {
  for (int y = 0; y < source.height_; ++y)
    for (int x = 0; x < source.width_; ++x) {
      const Colour c = source.At(x, y);
      // Opaque pixels inside the picture are copied whole, which gives what Blend would at full
      // alpha. The copy relies on Colour being four bytes in the order r, g, b, a.
      if (c.a == 255 && left + x >= 0 && top + y >= 0 && left + x < width_ && top + y < height_) {
        std::memcpy(&rgba_[Index(left + x, top + y)], &c, 4);
      } else {
        Blend(left + x, top + y, c, 1.0f);
      }
    }
}

Picture Picture::ScaledToFit(int maxWidth, int maxHeight) const {
  if (width_ == 0 || height_ == 0 || maxWidth <= 0 || maxHeight <= 0) return Picture(0, 0, {});
  // The smaller ratio keeps the proportions and fits both sides. It may exceed 1, so small
  // pictures are enlarged.
  const double scale = std::min(static_cast<double>(maxWidth) / width_, static_cast<double>(maxHeight) / height_);
  const int width = std::clamp(static_cast<int>(std::lround(width_ * scale)), 1, maxWidth);
  const int height = std::clamp(static_cast<int>(std::lround(height_ * scale)), 1, maxHeight);
  Picture scaled(width, height, {});
  for (int y = 0; y < height; ++y) {
    // Each target pixel averages a block of source pixels. Scaling 10 rows to 4 takes rows 0-1,
    // 2-4, 5-6 and 7-9, without gaps or overlap. When enlarging, the max keeps a block at least
    // one row high, so count is never 0.
    const int sy0 = y * height_ / height;
    const int sy1 = std::max(sy0 + 1, (y + 1) * height_ / height);
    for (int x = 0; x < width; ++x) {
      const int sx0 = x * width_ / width;
      const int sx1 = std::max(sx0 + 1, (x + 1) * width_ / width);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx)
          for (int channel = 0; channel < 4; ++channel) sum[channel] += rgba_[Index(sx, sy) + channel];
      const unsigned count = static_cast<unsigned>((sy1 - sy0) * (sx1 - sx0));
      std::uint8_t* p = &scaled.rgba_[scaled.Index(x, y)];
      for (int channel = 0; channel < 4; ++channel)
        p[channel] = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
    }
  }
  return scaled;
}

}  // namespace Gallery
