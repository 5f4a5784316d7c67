#pragma once
// Draws the mesh of the object's MeshFilter, one sub-mesh per material slot: slot i draws sub-mesh
// i, slots beyond the last sub-mesh draw it again (layered passes), sub-meshes without a slot are
// not drawn.
#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  OSTRAK_OBJECT(MeshRenderer)

 public:
  // Remembered until the transform, the mesh or the mesh's contents change.
  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 private:
  struct PlacedBounds {
    std::weak_ptr<const Mesh> mesh;
    uint64_t meshVersion = 0;
    uint64_t placement = 0;
    Bounds bounds;
  };
  mutable PlacedBounds placed_;
};

}  // namespace engine
