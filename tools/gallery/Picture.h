#pragma once
// An 8-bit RGBA picture with row 0 at the top, as a contact sheet is laid out; converted from and
// to the engine's decoded pictures, whose rows run bottom first.
#include <cstdint>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace Gallery {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Picture {
 public:
  Picture(int width, int height, Colour fill);

  static Picture FromDecoded(const engine::DecodedImage& image);
  engine::DecodedImage ToDecoded() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const;

  // Both clip to the picture. Blend lays the colour over the pixel with the given coverage (0..1).
  void FillRect(int left, int top, int width, int height, Colour colour);
  void Blend(int x, int y, Colour colour, float coverage);
  // Copies `source` with its top-left corner at (left, top), laying it over by its alpha.
  void Draw(const Picture& source, int left, int top);

  // The largest copy that fits the box and keeps the proportions, each pixel the mean of the
  // source pixels it covers (screens shrink by six or more, where point sampling would shimmer).
  Picture ScaledToFit(int maxWidth, int maxHeight) const;

 private:
  std::size_t Index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace Gallery
