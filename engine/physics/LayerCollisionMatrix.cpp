/*
 * Stores one 32-bit row per layer, in which bit n says whether that layer touches layer n.
 * SetIgnore writes both rows of a pair, so Collides gives the same answer in either order.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <array>

#include "engine/core/Layers.h"

namespace engine::physics {
namespace {

struct MatrixState {
  std::array<uint32_t, Layers::kCount> rows;
  uint64_t version = 0;
  MatrixState() { rows.fill(~0u); }
};

MatrixState& SharedMatrixState() {
  static MatrixState state;
  return state;
}

bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

bool LayerCollisionMatrix::Collides(int layerA, int layerB) {
  // An out-of-range layer touches nothing, which also keeps the index and the shift within bounds.
  if (!Valid(layerA) || !Valid(layerB)) return false;
  return (SharedMatrixState().rows[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) {
  return Valid(layer) ? SharedMatrixState().rows[static_cast<size_t>(layer)] : 0u;
}

void LayerCollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
  if (!Valid(layerA) || !Valid(layerB)) return;
  MatrixState& state = SharedMatrixState();
  auto& rowA = state.rows[static_cast<size_t>(layerA)];
  auto& rowB = state.rows[static_cast<size_t>(layerB)];
  // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    rowA &= ~(1u << layerB);
    rowB &= ~(1u << layerA);
  } else {
    rowA |= 1u << layerB;
    rowB |= 1u << layerA;
  }
  // Counts up even when the bits were already as asked.
  ++state.version;
}

void LayerCollisionMatrix::Reset() {
  SharedMatrixState().rows.fill(~0u);
  ++SharedMatrixState().version;
}

uint64_t LayerCollisionMatrix::version() { return SharedMatrixState().version; }

}  // namespace engine::physics
