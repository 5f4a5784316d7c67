#pragma once
// Which pairs of layers touch. One matrix serves the 3D and the 2D worlds, so a layer behaves the
// same in both; it starts with every pair touching and is filled from ProjectSettings/Physics.json.
#include <cstdint>

namespace engine::physics {

class LayerCollisionMatrix {
 public:
  static bool Collides(int layerA, int layerB);
  // The layers that touch the given one, as a bit mask.
  static uint32_t CollisionMask(int layer);
  static void SetIgnore(int layerA, int layerB, bool ignore);
  static void Reset();
  // Grows on every change, so the worlds can refilter contacts they made under the old rules.
  static uint64_t version();
};

}  // namespace engine::physics
