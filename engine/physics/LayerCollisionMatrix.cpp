/*
 * Stores one 32-bit mask per layer, where bit n says whether that layer touches layer n.
 * Out-of-range layers touch nothing, and changing them has no effect.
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

// Created on first use, so it is ready even for calls made during static initialisation.
MatrixState& State() {
  static MatrixState state;
  return state;
}

bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

bool LayerCollisionMatrix::Collides(int layerA, int layerB) {
  if (!Valid(layerA) || !Valid(layerB)) return false;
  return (State().rows[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) {
  return Valid(layer) ? State().rows[static_cast<size_t>(layer)] : 0u;
}

void LayerCollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
  if (!Valid(layerA) || !Valid(layerB)) return;
  MatrixState& state = State();
  auto& rowA = state.rows[static_cast<size_t>(layerA)];
  auto& rowB = state.rows[static_cast<size_t>(layerB)];
  if (ignore) {
    // Both rows change to keep the matrix symmetric: ignoring 2 and 5 clears bit 5 of row 2 and
    // bit 2 of row 5.
    rowA &= ~(1u << layerB);
    rowB &= ~(1u << layerA);
  } else {
    rowA |= 1u << layerB;
    rowB |= 1u << layerA;
  }
  ++state.version;
}

void LayerCollisionMatrix::Reset() {
  State().rows.fill(~0u);
  // Counts on instead of restarting, so a remembered version no longer matches.
  ++State().version;
}

uint64_t LayerCollisionMatrix::version() { return State().version; }

}  // namespace engine::physics
