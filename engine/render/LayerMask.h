#pragma once
// A set of the 32 layers, as cameras cull and ray casts filter by it.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace engine {

struct LayerMask {
  uint32_t value = 0xFFFFFFFFu;

  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0}; }
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <class T>
struct JsonCodec;
class ReadContext;
class WriteContext;

// A mask is written as its number, or as a list of layer names (["Default", "Brush"]).
template <>
struct JsonCodec<LayerMask> {
  static void Read(LayerMask& out, const Json& value, ReadContext& context);
  static void Write(const LayerMask& in, Json& value, WriteContext& context);
};

}  // namespace engine
