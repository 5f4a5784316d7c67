#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent, and
// the ordered children. Every scene object has exactly one, as its first component.
//
// The world placement (matrix, rotation, scale) is computed once and kept until the transform or
// one of its ancestors changes: a change marks the subtree below it stale, and the next read brings
// the chain up to date from the top. Reads cost the same however deep the hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
  OSTRAK_OBJECT(Transform)

 public:
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const;
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkWorldStale();
  }
  void SetLocalRotation(const glm::quat& r) {
    localRotation_ = glm::normalize(r);
    MarkWorldStale();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkWorldStale();
  }
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const { return Placement().position; }
  glm::quat rotation() const { return Placement().rotation; }
  glm::vec3 eulerAngles() const;
  // The world scale as far as a scale can describe it (exact without skewing parents).
  glm::vec3 lossyScale() const { return Placement().scale; }
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& localToWorldMatrix() const { return Placement().matrix; }
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }
  glm::vec3 TransformVector(const glm::vec3& local) const;

  void Translate(const glm::vec3& offset, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

  Transform* parent() const { return parent_; }
  // Moves this object under parent (none: to the scene root). With worldPositionStays the world
  // placement is kept; otherwise the local values are kept. An object joins its parent's scene;
  // one detached to the root keeps its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  // Counts the changes of the world placement: a cache of something computed from it (bounds, a
  // collider's pose) is good while the count it was made at holds. Reading it updates the placement.
  uint64_t worldVersion() const { return Placement().version; }
  // Counts the changes of this transform's own local values (not its parents'); reading it costs
  // nothing, so a cache of something computed from local values alone can check it at every step.
  uint64_t localVersion() const { return localVersion_; }
  // For writers that set the local values behind the setters' back (the scene reader).
  void MarkWorldStale();

 private:
  friend class SceneObject;
  friend class World;

  struct WorldPlacement {
    glm::mat4 matrix{1};
    // Kept apart from the matrix's last column: computed as a point transform, as it always was,
    // so positions stay bit for bit what code and recorded solutions expect.
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    uint64_t version = 0;
  };
  const WorldPlacement& Placement() const {
    if (worldStale_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void MarkSubtreeStale();

  glm::vec3 localPosition_{0, 0, 0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldPlacement world_;
  mutable bool worldStale_ = true;
  uint64_t localVersion_ = 0;
};

}  // namespace engine
