#pragma once
// The mesh a mesh renderer on the same object draws: a primitive by name ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset or run-time mesh, which wins when set.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter final : public Component {
  OSTRAK_OBJECT(MeshFilter)

 public:
  // The mesh drawn: the set one, else the named primitive, else none.
  std::shared_ptr<Mesh> sharedMesh() const;
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // A mesh this filter owns: the current one copied on first request, so run-time edits stay here.
  Mesh& mesh();
  const std::string& primitive() const { return primitive_; }
  void SetPrimitive(std::string name) { primitive_ = std::move(name); }

 private:
  std::string primitive_;
  std::shared_ptr<Mesh> mesh_;
  const Mesh* ownCopy_ = nullptr;
};

}  // namespace engine
