#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ostrak::devserver {

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// Paints src over dst.
Rgba Over(const Rgba& dst, const Rgba& src);

// A square-frame animation sheet laid out as the game plays it: frames left to right along a row,
// rows from the top of the sheet down.
class SpriteSheet {
 public:
  // x and y run over [0, 1) across one frame (y downwards); phase over [0, 1) across the loop.
  using Shader = std::function<Rgba(float x, float y, float phase)>;

  SpriteSheet(int width, int height, int cellSize);

  int FrameCount() const { return (width_ / cellSize_) * (height_ / cellSize_); }

  // Fills every frame, supersampled so edges come out smooth.
  void Paint(const Shader& shade);

  bool WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  int cellSize_;
  std::vector<unsigned char> pixels_;
};

}  // namespace ostrak::devserver
