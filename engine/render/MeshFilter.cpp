/*
 * Chooses the mesh for an object and gives out a private copy for editing. ownCopy_ remembers
 * which mesh was copied here, so a shared one is never handed out by mesh() as editable.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

OSTRAK_REGISTER(MeshFilter, "MeshFilter") {
  type.Base<Component>();
  type.Field("primitive", &MeshFilter::primitive_);
  type.Field("mesh", &MeshFilter::mesh_);
}

std::shared_ptr<Mesh> MeshFilter::sharedMesh() const {
  if (mesh_) return mesh_;
  if (primitive_.empty()) return nullptr;
  auto primitive = Primitives::Find(primitive_);
  if (!primitive) {
    LogSink::Write(LogSeverity::Error, "no primitive mesh \"" + primitive_ + "\"", &sceneObject());
    // Forgetting the unknown name keeps later calls from logging the same error again.
    const_cast<MeshFilter*>(this)->primitive_.clear();
  }
  return primitive;
}

Mesh& MeshFilter::mesh() {
  // ownCopy_ is only compared, never dereferenced. After SetSharedMesh installs another mesh the
  // pointers differ, so the next call copies that one.
  if (!mesh_ || ownCopy_ != mesh_.get()) {
    auto source = sharedMesh();
    mesh_ = source ? std::make_shared<Mesh>(*source) : std::make_shared<Mesh>();
    ownCopy_ = mesh_.get();
  }
  return *mesh_;
}

}  // namespace engine
