#pragma once
// A horizontal cone of sight along the node's forward axis: a test whether a point is in sight, and
// a fan mesh that shows the same cone (built while authoring a level; the game only tests). Range
// is not part of the test: callers check distance themselves. Walls do not cut the cone.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class FieldOfView final : public engine::Component {
  OSTRAK_OBJECT(FieldOfView)

 public:
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Mesh> mesh;
  float range = 0.5f;
  float angle = 180;  // full opening, degrees
  int count = 10;     // fan segments

  bool CheckHit(const glm::vec3& position) const;
  void SetupFOV(float newRange, float newAngle);
  void UpdateMesh();
  void ClearMesh();
};
