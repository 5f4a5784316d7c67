#include "server/promo_art/PromoArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrak::devserver {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr float EDGE = 0.004f;  // softness of shape edges, in frame widths

// Coverage of a shape whose signed distance at the sample is distance (negative inside).
float Coverage(float distance) { return std::clamp(0.5f - distance / EDGE, 0.0f, 1.0f); }

Rgba WithAlpha(Rgba colour, float alpha) {
  colour.a *= alpha;
  return colour;
}

Rgba VerticalGradient(const Rgba& top, const Rgba& bottom, float y) {
  return {top.r + (bottom.r - top.r) * y, top.g + (bottom.g - top.g) * y, top.b + (bottom.b - top.b) * y, 1.0f};
}

float BoxDistance(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight) {
  const float dx = std::abs(x - centreX) - halfWidth;
  const float dy = std::abs(y - centreY) - halfHeight;
  return std::max(dx, dy);
}

// Three blocks stacked; the fourth swings over them, waiting to drop.
Rgba StackTower(float x, float y, float phase) {
  Rgba colour = VerticalGradient({0.36f, 0.62f, 0.95f}, {0.75f, 0.88f, 1.0f}, y);
  colour = Over(colour, WithAlpha({0.30f, 0.62f, 0.28f}, Coverage(0.88f - y)));
  const Rgba blocks[] = {{0.93f, 0.33f, 0.31f}, {0.98f, 0.72f, 0.20f}, {0.35f, 0.78f, 0.55f}, {0.62f, 0.42f, 0.86f}};
  for (int level = 0; level < 3; ++level) {
    const float centreY = 0.80f - 0.16f * static_cast<float>(level);
    colour = Over(colour, WithAlpha(blocks[level], Coverage(BoxDistance(x, y, 0.5f, centreY, 0.22f, 0.07f))));
  }
  const float swing = 0.5f + 0.26f * std::sin(TAU * phase);
  colour = Over(colour, WithAlpha(blocks[3], Coverage(BoxDistance(x, y, swing, 0.20f, 0.22f, 0.07f))));
  return colour;
}

// A six-bladed pinwheel in three colours repeating twice; a third of a turn per loop brings every
// blade onto one of its own colour, so the loop shows no jump.
Rgba ColorRush(float x, float y, float phase) {
  constexpr int BLADES = 6;
  constexpr float SECTOR = TAU / BLADES;
  const float dx = x - 0.5f;
  const float dy = y - 0.5f;
  const float radius = std::sqrt(dx * dx + dy * dy);
  Rgba colour{0.12f, 0.10f, 0.22f, 1.0f};
  colour = Over(colour, WithAlpha({0.22f, 0.18f, 0.40f}, Coverage(radius - 0.46f)));

  const float angle = std::fmod(std::atan2(dy, dx) + phase * TAU / 3.0f + 2.0f * TAU, TAU);
  const int blade = static_cast<int>(angle / SECTOR) % BLADES;
  const float within = std::fmod(angle, SECTOR) / SECTOR;
  const Rgba blades[] = {{0.98f, 0.30f, 0.42f}, {0.99f, 0.80f, 0.22f}, {0.30f, 0.55f, 0.98f}};
  // Each blade fills the first two thirds of its sector and reaches out to a radius that grows
  // towards its leading edge, which gives the swept look.
  const float reach = 0.16f + 0.24f * within;
  const float inside = std::max(radius - reach, (within - 0.66f) * radius * SECTOR);
  colour = Over(colour, WithAlpha(blades[blade % 3], Coverage(inside)));
  colour = Over(colour, WithAlpha({1.0f, 1.0f, 1.0f}, Coverage(radius - 0.05f)));
  return colour;
}

// A rope ring with six beads of two alternating colours sliding round it; a third of a turn per
// loop brings every bead onto one of its own colour.
Rgba KnotMaster(float x, float y, float phase) {
  const float dx = x - 0.5f;
  const float dy = y - 0.5f;
  const float radius = std::sqrt(dx * dx + dy * dy);
  Rgba colour = VerticalGradient({0.98f, 0.93f, 0.80f}, {0.93f, 0.78f, 0.58f}, y);
  const float pulse = 0.30f + 0.02f * std::sin(TAU * phase);
  colour = Over(colour, WithAlpha({0.55f, 0.33f, 0.18f}, Coverage(std::abs(radius - pulse) - 0.045f)));
  for (int bead = 0; bead < 6; ++bead) {
    const float angle = TAU * (static_cast<float>(bead) + 2.0f * phase) / 6.0f;
    const float bx = 0.5f + pulse * std::cos(angle);
    const float by = 0.5f + pulse * std::sin(angle);
    const float distance = std::sqrt((x - bx) * (x - bx) + (y - by) * (y - by)) - 0.06f;
    const Rgba beadColour = bead % 2 == 0 ? Rgba{0.85f, 0.20f, 0.25f} : Rgba{0.20f, 0.45f, 0.80f};
    colour = Over(colour, WithAlpha(beadColour, Coverage(distance)));
  }
  return colour;
}

}  // namespace

const std::vector<PromoArt>& AllPromoArt() {
  static const std::vector<PromoArt> art = {
      {"stack-tower", 512, 256, 128, StackTower},
      {"color-rush", 512, 256, 128, ColorRush},
      {"knot-master", 768, 512, 256, KnotMaster},
  };
  return art;
}

const PromoArt* FindPromoArt(std::string_view name) {
  const auto& art = AllPromoArt();
  const auto found = std::find_if(art.begin(), art.end(), [&](const PromoArt& entry) { return entry.name == name; });
  return found == art.end() ? nullptr : &*found;
}

}  // namespace ostrak::devserver
