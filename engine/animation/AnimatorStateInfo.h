#pragma once
// What a layer is playing, as game code asks for it.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32-bit FNV-1a hash of a state or parameter name, stable across runs.
int32_t AnimatorNameHash(std::string_view name);

struct AnimatorStateInfo {
  std::string name;  // empty when the layer has no state
  int32_t nameHash = 0;
  // Seconds played over the clip's length; the whole part counts completed cycles and keeps
  // growing after a clip that does not loop has ended.
  float normalizedTime = 0;
  float length = 0;  // seconds of the clip at speed 1
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
