/*
 * Rasterises shapes by asking their distance field at pixel centres, where negative means inside.
 * The anti-aliased and soft fills share one loop that visits the shape's grown box, turns distance
 * into coverage and blends the paint by it. The whole-picture and wrapped fills are built on the
 * plain fill, while the binary fill bypasses blending and writes each pixel.
 */
#include "tools/texgen/Painter.h"

#include <algorithm>
#include <cmath>

namespace TexGen {

namespace {

struct PixelRange {
  int x0, y0, x1, y1;  // inclusive start, exclusive end
};

// The box is cut to the picture, so a shape lying wholly outside gives an empty range and the
// loops do nothing.
PixelRange Visit(const Image& image, const Bounds& box, float margin) {
  const Bounds b = box.Grown(margin);
  return {std::max(0, static_cast<int>(std::floor(b.minX))), std::max(0, static_cast<int>(std::floor(b.minY))),
          std::min(image.Width(), static_cast<int>(std::ceil(b.maxX)) + 1),
          std::min(image.Height(), static_cast<int>(std::ceil(b.maxY)) + 1)};
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

template <typename Coverage>
void PaintCovered(Image& image, const Shape& shape, const TexGen::Paint& paint, float margin, Coverage coverage) {
  const PixelRange r = Visit(image, shape.Box(), margin);
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float c = coverage(shape.Distance(p));
      if (c > 0.0f) {
        image.Blend(x, y, paint(p), c);
      }
    }
  }
}

}  // namespace

void Fill(Image& image, const Shape& shape, const TexGen::Paint& paint) {
  // An edge through the pixel centre covers half; at d = -0.5 the pixel is full and at 0.5 it is
  // empty, so a margin of 1 is enough.
  PaintCovered(image, shape, paint, 1.0f, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void Fill(Image& image, const Shape& shape, Rgba colour) { Fill(image, shape, Solid(colour)); }

void FillImage(Image& image, const TexGen::Paint& paint) {
  Fill(image, RoundedRect(0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()), 0), paint);
}

void FillWrapped(Image& image, const Shape& shape, const TexGen::Paint& paint) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Vec2 offset{w * static_cast<float>(dx), h * static_cast<float>(dy)};
      // The paint is asked at the unshifted point, so a gradient or pattern travels with its copy.
      Fill(image, Translate(shape, offset), [&](Vec2 p) { return paint(p - offset); });
    }
  }
}

void FillSoft(Image& image, const Shape& shape, const TexGen::Paint& paint, float softness) {
  // A fade this narrow is no wider than the ordinary anti-aliased edge, and this also keeps a zero
  // softness from dividing by zero in SmoothStep.
  if (softness <= 0.5f) {
    Fill(image, shape, paint);
    return;
  }
  PaintCovered(image, shape, paint, softness + 1.0f,
               [=](float d) { return 1.0f - SmoothStep(-softness, softness, d); });
}

void FillBinary(Image& image, const Shape& shape, Rgba inside, Rgba outside) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // A centre exactly on the edge counts as outside.
      image.Set(x, y, shape.Distance(p) < 0.0f ? inside : outside);
    }
  }
}

}  // namespace TexGen
