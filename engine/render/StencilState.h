#pragma once
// How a draw meets the stencil buffer: masks write into it, masked draws test it. The eight bits
// are shared out so world-space canvases and sprite masks can draw in one camera pass: UI masks
// count their nesting depth in the low bits, sprite masks take one high bit per distinct range of
// sorting orders they affect. Every pass starts with a cleared stencil.
#include <cstdint>

namespace engine {

enum class StencilCompare { Always, Equal, NotEqual };
enum class StencilOperation { Keep, Replace, Increment, Decrement };

struct StencilState {
  StencilCompare compare = StencilCompare::Always;
  uint8_t reference = 0;
  uint8_t readMask = 0xff;
  uint8_t writeMask = 0;  // nothing written unless a mask asks
  StencilOperation pass = StencilOperation::Keep;
  // Masks that only shape the stencil leave the colour alone.
  bool writesColor = true;

  bool touchesStencil() const { return compare != StencilCompare::Always || writeMask != 0; }
  friend bool operator==(const StencilState&, const StencilState&) = default;
};

inline constexpr uint8_t kUIMaskBits = 0x07;      // nesting depth of UI masks, up to 7
inline constexpr uint8_t kSpriteMaskBits = 0xf8;  // five ranges of sprite masks

// How a sprite renderer meets the sprite masks whose range holds its sorting order.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// The sorting orders a sprite mask affects, both ends included.
struct SpriteMaskRange {
  int back = -32768;
  int front = 32767;
  bool Contains(int order) const { return order >= back && order <= front; }
  friend bool operator==(const SpriteMaskRange&, const SpriteMaskRange&) = default;
};

}  // namespace engine
