#pragma once
// The 32 named layers of ProjectSettings/Layers.json, and masks over them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Reads {"layers": ["Default", ...]} (up to 32 names, "" for unused slots); on failure the
  // previous names stay.
  static Status Load(const Json& settings);
  static void Reset();
  // -1 for a name that is not a layer.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
