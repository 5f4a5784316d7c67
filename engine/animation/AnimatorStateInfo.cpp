/*
 * Hashes a name byte by byte; unsigned arithmetic lets the multiplication wrap on overflow.
 */
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

int32_t AnimatorNameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace engine
