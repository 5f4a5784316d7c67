#pragma once
// A picture being drawn: straight-alpha float pixels, row 0 at the top, composited source-over.
#include <cstdint>
#include <vector>

#include "tools/texgen/Rgba.h"

namespace TexGen {

class Image {
 public:
  Image(int width, int height, Rgba clear = CLEAR_WHITE);

  int Width() const { return width_; }
  int Height() const { return height_; }

  const Rgba& At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgba colour) { pixels_[Index(x, y)] = colour; }

  // Lays `colour` over the pixel with the given coverage (0..1), the usual "over" operator.
  void Blend(int x, int y, Rgba colour, float coverage);

  // Gives fully transparent pixels the colour of their visible neighbours, so that filtering at
  // the sprite's edges does not pull in the clear colour as a dark or white fringe.
  void BleedColourIntoClearPixels(int passes);

  // 8-bit RGBA, rows top to bottom, rounded to nearest.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// A PNG file of the image, the same bytes for the same pixels.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace TexGen
