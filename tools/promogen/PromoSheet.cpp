/*
 * Paints the frames of a short animation into one RGBA buffer. The picture is a function of
 * position and frame number alone, within a unit square per frame with y pointing down, so the
 * frame size only sets how densely it is sampled. For each pixel the painter averages a grid of
 * samples weighted by their alpha, then stores the result with the rows flipped.
 */
#include "tools/promogen/PromoSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace promogen {
namespace {

constexpr int SAMPLES = 4;  // per axis and pixel
constexpr int FRAMES = PromoSheet::COLUMNS * PromoSheet::ROWS;

// Components run from 0 to 1, and the colour is not multiplied by alpha.
struct Rgba {
  float r, g, b, a;
};

// Weights each colour by its share of the coverage and divides by the resulting alpha. A half
// opaque red of 1 over an opaque red of 0 gives 0.5 with alpha 1. Two transparent colours return
// early, which avoids dividing by zero.
Rgba Over(const Rgba& top, const Rgba& under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  return {(top.r * top.a + under.r * under.a * (1 - top.a)) / a, (top.g * top.a + under.g * under.a * (1 - top.a)) / a,
          (top.b * top.a + under.b * under.a * (1 - top.a)) / a, a};
}

// Inside a rounded box given by its centre, half size and corner radius (frame units, y down).
bool InRoundedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius) {
  // How far the point lies beyond the inner box whose corners are the centres of the rounding
  // arcs. Along the straight sides one of the two is zero, so the circle test cuts only the
  // corners.
  const float dx = std::max(std::abs(x - cx) - (halfWidth - radius), 0.0f);
  const float dy = std::max(std::abs(y - cy) - (halfHeight - radius), 0.0f);
  return std::abs(x - cx) <= halfWidth && std::abs(y - cy) <= halfHeight && dx * dx + dy * dy <= radius * radius;
}

// The centre in frame units; all blocks share the half sizes below.
struct Block {
  float cx, cy;
  Rgba color;
};

constexpr float BLOCK_HALF_WIDTH = 0.2f;
constexpr float BLOCK_HALF_HEIGHT = 0.055f;
constexpr float GROUND = 0.86f;
constexpr std::array<Rgba, 4> BLOCK_COLORS{
    {{1.0f, 0.55f, 0.25f, 1}, {1.0f, 0.82f, 0.28f, 1}, {0.95f, 0.42f, 0.62f, 1}, {0.45f, 0.85f, 0.45f, 1}}};

// The y of the upper edge of a stack. A block is 0.11 high, so three of them end at 0.86 - 0.33 =
// 0.53.
float TowerTop(int blocks) { return GROUND - 2 * BLOCK_HALF_HEIGHT * static_cast<float>(blocks); }

// The swinging block: six frames along an arc under the crane, then two frames of falling.
Block MovingBlock(int frame) {
  // The block's centre when it rests on the three tower blocks: 0.53 - 0.055 = 0.475.
  const float landed = TowerTop(3) - BLOCK_HALF_HEIGHT;
  const float hanging = 0.24f;
  if (frame < 6) {
    // Six frames make one full period, with x at about 0.5, 0.69, 0.69, 0.5, 0.31 and 0.31. The
    // next step would be the middle again, which is where the fall begins.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(frame) / 6);
    return {0.5f + 0.22f * swing, hanging, BLOCK_COLORS[3]};
  }
  // Squaring t makes the block speed up as it falls: its centre is at about 0.288 in frame 6 and
  // at 0.475, on the tower, in frame 7.
  const float t = frame == 6 ? 0.45f : 1.0f;
  return {0.5f, hanging + (landed - hanging) * t * t, BLOCK_COLORS[3]};
}

Rgba Shade(float x, float y, int frame) {
  // The frame's card: sky above, grass below, with rounded corners.
  if (!InRoundedBox(x, y, 0.5f, 0.5f, 0.5f, 0.5f, 0.14f)) return {0, 0, 0, 0};
  Rgba color = y < GROUND ? Rgba{0.43f + 0.25f * y, 0.76f + 0.1f * y, 1.0f, 1} : Rgba{0.35f, 0.72f, 0.33f, 1};
  // The crane's cable, down to the block while it hangs.
  const Block moving = MovingBlock(frame);
  if (frame < 6) {
    // Goes from 0 at the top edge to 1 at the block's centre, so the cable hangs from a fixed
    // point at x 0.5. The block is painted later and covers the cable's end.
    const float along = y / moving.cy;
    const float cableX = 0.5f + (moving.cx - 0.5f) * along;
    if (y <= moving.cy && std::abs(x - cableX) < 0.008f) color = Over({0.25f, 0.27f, 0.33f, 1}, color);
  }
  for (int i = 0; i < 3; ++i) {
    // Counts from the ground up: the centres are 0.805, 0.695 and 0.585.
    const float cy = TowerTop(i + 1) + BLOCK_HALF_HEIGHT;
    if (InRoundedBox(x, y, 0.5f, cy, BLOCK_HALF_WIDTH, BLOCK_HALF_HEIGHT, 0.02f))
      color = Over(BLOCK_COLORS[static_cast<std::size_t>(i)], color);
  }
  if (InRoundedBox(x, y, moving.cx, moving.cy, BLOCK_HALF_WIDTH, BLOCK_HALF_HEIGHT, 0.02f))
    color = Over(moving.color, color);
  return color;
}

// Clamping first keeps a value slightly above 1 from wrapping round to a dark byte.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

PromoSheet PaintPromoSheet(int frameSize) {
  PromoSheet sheet;
  sheet.width = frameSize * PromoSheet::COLUMNS;
  sheet.height = frameSize * PromoSheet::ROWS;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, 0);
  for (int frame = 0; frame < FRAMES; ++frame) {
    const int left = (frame % PromoSheet::COLUMNS) * frameSize;
    const int top = (frame / PromoSheet::COLUMNS) * frameSize;
    for (int py = 0; py < frameSize; ++py) {
      for (int px = 0; px < frameSize; ++px) {
        Rgba sum{0, 0, 0, 0};
        for (int sy = 0; sy < SAMPLES; ++sy) {
          for (int sx = 0; sx < SAMPLES; ++sx) {
            // Samples sit at the centres of their cells, at 0.125, 0.375, 0.625 and 0.875 of a
            // pixel.
            const float x =
                (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / SAMPLES) / static_cast<float>(frameSize);
            const float y =
                (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / SAMPLES) / static_cast<float>(frameSize);
            const Rgba sample = Shade(x, y, frame);
            sum = {sum.r + sample.r * sample.a, sum.g + sample.g * sample.a, sum.b + sample.b * sample.a,
                   sum.a + sample.a};
          }
        }
        // Alpha is averaged over all samples, but colour only over the covered ones. With 8 of 16
        // opaque samples inside the card, alpha is 0.5 and the colour sum is divided by 8, so
        // rounded corners get no dark fringe.
        const float alpha = sum.a / (SAMPLES * SAMPLES);
        const float weight = sum.a > 0 ? 1 / sum.a : 0;
        // Rows are stored bottom first.
        const int row = sheet.height - 1 - (top + py);
        std::uint8_t* pixel = &sheet.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(sheet.width) +
                                           static_cast<std::size_t>(left + px)) *
                                          4];
        pixel[0] = ToByte(sum.r * weight);
        pixel[1] = ToByte(sum.g * weight);
        pixel[2] = ToByte(sum.b * weight);
        pixel[3] = ToByte(alpha);
      }
    }
  }
  return sheet;
}

}  // namespace promogen
