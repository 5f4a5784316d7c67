/*
 * Turns the mesh of the sibling MeshFilter into one draw command per material slot and caches its
 * world bounds for culling-style queries and sort points.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

OSTRAK_REGISTER(MeshRenderer, "MeshRenderer") { type.Base<Renderer>(); }

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = sceneObject().GetComponent<MeshFilter>();
  const auto mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) return Renderer::bounds();
  const uint64_t placement = transform().worldVersion();
  // An expired weak pointer locks to null, so a new mesh that reuses the old address is not
  // mistaken for the cached one. The two versions catch edits to the mesh and moves of the object.
  if (placed_.mesh.lock() != mesh || placed_.meshVersion != mesh->version() || placed_.placement != placement) {
    placed_.bounds = mesh->bounds().Transformed(transform().localToWorldMatrix());
    placed_.mesh = mesh;
    placed_.meshVersion = mesh->version();
    placed_.placement = placement;
  }
  return placed_.bounds;
}

void MeshRenderer::CollectDraws(RenderContext& context) {
  const MeshFilter* filter = sceneObject().GetComponent<MeshFilter>();
  const auto mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh || mesh->vertexCount() == 0) return;
  const glm::mat4 model = transform().localToWorldMatrix();
  // At least one of each keeps the index below from becoming -1 and draws a renderer without
  // materials once. With 2 sub-meshes and 3 slots the draws use sub-meshes 0, 1, 1.
  const int subMeshes = std::max(mesh->subMeshCount(), 1);
  const int slots = std::max(static_cast<int>(sharedMaterials().size()), 1);
  const glm::vec3 centre = bounds().center;
  // Sub-meshes beyond the slots are not drawn; slots beyond the sub-meshes draw the last again.
  for (int slot = 0; slot < slots; ++slot) {
    DrawCommand command = MakeCommand(mesh.get(), std::min(slot, subMeshes - 1), slot, model);
    command.sortPoint = centre;
    context.commands.push_back(command);
  }
}

}  // namespace engine
