/*
 * Keeps a transform's local values and derives its world placement from them and its parent's.
 * Setters given world values first convert them into the parent's space, so only local values are
 * ever stored as the source. Every change made by a setter here passes through MarkWorldStale, and
 * the next read runs UpdateWorld. Changing the parent is left to World::Reparent, with SetParent
 * saving the world placement before it and restoring it after.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(Transform, "Transform") {
  type.Base<Component>();
  type.Field("localPosition", &Transform::localPosition_);
  type.Field("localRotation", &Transform::localRotation_);
  type.Field("localScale", &Transform::localScale_);
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = EulerToQuat(degrees);
  MarkWorldStale();
}

void Transform::MarkWorldStale() {
  // Raised for this transform alone; the descendants are only marked stale, as their local values
  // did not change.
  ++localVersion_;
  MarkSubtreeStale();
}

// Called for every body the physics moves at every step: it walks without allocating.
void Transform::MarkSubtreeStale() {
  // A stale transform's subtree is stale already: the walk stops there.
  if (worldStale_) return;
  worldStale_ = true;
  for (Transform* child : children_) child->MarkSubtreeStale();
}

void Transform::UpdateWorld() const {
  // Translation times rotation times scale, written out: the rotation's axes scaled, the position
  // in the last column (the products with the zeros and ones of the factors, left out).
  glm::mat4 local = glm::mat4_cast(localRotation_);
  // Each column is a rotated axis: after a quarter turn about z, the first is (0, 1, 0), and a
  // scale x of 2 makes it (0, 2, 0).
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1);
  if (parent_) {
    // Brings a stale parent up to date first, up to the root if need be. This never leaves a fresh
    // transform below a stale parent, which the early stop in MarkSubtreeStale depends on.
    const WorldPlacement& above = parent_->Placement();
    world_.matrix = above.matrix * local;
    world_.position = glm::vec3(above.matrix * glm::vec4(localPosition_, 1));
    // Normalized so that rounding errors do not build up along a deep chain.
    world_.rotation = glm::normalize(above.rotation * localRotation_);
    world_.scale = above.scale * localScale_;
  } else {
    world_.matrix = local;
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  // Counts recomputations: several setter calls between two reads raise it by one.
  ++world_.version;
  worldStale_ = false;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetPosition(const glm::vec3& position) {
  // Under an unrotated parent at (10, 0, 0) with scale 2, world position (14, 0, 0) becomes local
  // (2, 0, 0).
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  MarkWorldStale();
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
  MarkWorldStale();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
  // The zero leaves out the translation but keeps the scale, unlike TransformDirection, which only
  // rotates.
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0));
}

void Transform::Translate(const glm::vec3& offset, Space space) {
  // Self turns the offset without scaling it, so its length is in world units: an offset of 1
  // under a parent of scale 2 adds 0.5 to the local position.
  const glm::vec3 world = space == Space::Self ? TransformDirection(offset) : offset;
  // Added in local space: an axis the offset leaves alone keeps its value bit for bit, which the
  // walkers' exact height comparisons rely on.
  localPosition_ += parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 0)) : world;
  MarkWorldStale();
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat delta = EulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
  const glm::quat delta = AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldTarget - position();
  // A target at this very position gives no direction, so the rotation is kept.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the parent chain would keep every walk up to the root from ending. No parent is
  // fine: it means the root.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    LogSink::Write(LogSeverity::Error, "cannot parent " + sceneObject().name() + " under its own descendant",
                   &sceneObject());
    return;
  }
  // Taken before Reparent, because these values are derived from the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = sceneObject().activeInHierarchy();

  World::Current().Reparent(*this, parent);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 6 under a parent scale of 3 gives local 2. An axis the parent flattens to zero
    // gets 0 instead of a division by zero.
    SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
  }
  // Comes last, so that the World handles the activation change with the final placement set.
  World::Current().ActivationChanged(sceneObject(), wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // Roots have no parent list to search; their order is kept by the scene.
    const auto& roots = sceneObject().scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), &sceneObject());
    return static_cast<int>(it - roots.begin());
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order is creation order
  auto& siblings = parent_->children_;
  // Removed first, so the index counts among the other siblings: moving A to 2 in A, B, C, D gives
  // B, C, A, D.
  std::erase(siblings, this);
  // Clamped to the shortened list: a negative index puts it first, a too large one last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// Each name is looked up among direct children only, and the first match is taken without going
// back to try a later one of the same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_)
      if (child->sceneObject().name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    // A trailing slash leaves an empty rest, so "A/" finds the same as "A".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace engine
