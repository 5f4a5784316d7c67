#include "engine/render/SpriteMaskPass.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstSpriteBit = std::countr_zero(static_cast<unsigned>(kSpriteMaskBits));
constexpr int kSpriteBitCount = std::popcount(static_cast<unsigned>(kSpriteMaskBits));

struct RangeBit {
  SpriteMaskRange range;
  uint8_t bit;
};

// Masks of one range share a bit. Ranges beyond the bits there are share the last one, so their
// sprites show through each other's masks; that is reported once rather than dropped.
uint8_t BitFor(std::vector<RangeBit>& ranges, const SpriteMaskRange& range) {
  for (const RangeBit& known : ranges)
    if (known.range == range) return known.bit;
  const int index = std::min(static_cast<int>(ranges.size()), kSpriteBitCount - 1);
  if (static_cast<int>(ranges.size()) == kSpriteBitCount) {
    static bool reported = false;
    if (!reported) {
      reported = true;
      LogSink::Write(LogSeverity::Warning, "more than " + std::to_string(kSpriteBitCount) +
                                               " sprite mask ranges in one camera; the extra ones share a stencil bit");
    }
  }
  const auto bit = static_cast<uint8_t>(1u << (kFirstSpriteBit + index));
  ranges.push_back({range, bit});
  return bit;
}

}  // namespace

void ResolveSpriteMasks(std::vector<DrawCommand>& commands) {
  const bool anyMasking = std::any_of(commands.begin(), commands.end(), [](const DrawCommand& c) {
    return c.isSpriteMask || c.maskInteraction != SpriteMaskInteraction::None;
  });
  if (!anyMasking) return;

  std::vector<RangeBit> ranges;
  for (DrawCommand& c : commands) {
    if (!c.isSpriteMask) continue;
    const uint8_t bit = BitFor(ranges, c.maskRange);
    c.stencil = {StencilCompare::Always, bit, 0xff, bit, StencilOperation::Replace, false};
  }
  for (DrawCommand& c : commands) {
    if (c.isSpriteMask || c.maskInteraction == SpriteMaskInteraction::None) continue;
    uint8_t bits = 0;
    for (const RangeBit& known : ranges)
      if (known.range.Contains(c.sortingOrder)) bits |= known.bit;
    // Not equal to zero under the bits: inside some mask; equal: outside all of them.
    const StencilCompare compare = c.maskInteraction == SpriteMaskInteraction::VisibleInsideMask
                                       ? StencilCompare::NotEqual
                                       : StencilCompare::Equal;
    c.stencil = {compare, 0, bits, 0, StencilOperation::Keep, true};
  }
  std::stable_partition(commands.begin(), commands.end(), [](const DrawCommand& c) { return c.isSpriteMask; });
}

}  // namespace engine
