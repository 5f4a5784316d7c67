#pragma once
// Draws the mesh of the object's MeshFilter, one sub-mesh per material slot: slot i draws sub-mesh
// i, slots beyond the last sub-mesh draw it again (layered passes), sub-meshes without a slot are
// not drawn.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  OSTRAK_OBJECT(MeshRenderer)

 public:
  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;
};

}  // namespace engine
