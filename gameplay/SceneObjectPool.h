#pragma once
// Reusable copies of one template for a mini-game: bullets, effects, vehicles. Copies live under a
// parent node of the level scene and go with it; the pool never frees itself. It keeps up to
// max_size idle copies and grows beyond that on demand.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

class SceneObjectPool {
 public:
  // Makes size idle copies at once.
  SceneObjectPool(std::shared_ptr<engine::Template> original, int size, engine::Transform* parent);

  // A copy at the origin of parent's frame (local placement kept, world placement not), inactive.
  // None, with the reason logged, when the template cannot be copied.
  static engine::SceneObject* GenerateNew(const engine::Template* original, engine::Transform* parent);

  // An idle copy, or a new one when none is left; still inactive: the caller places and activates
  // it. None only when no copy can be made.
  engine::SceneObject* Get();
  // The component T of a copy; a copy without one goes straight back and none is returned.
  template <class T>
  T* Get() {
    engine::SceneObject* object = Get();
    if (!object) return nullptr;
    if (T* component = object->GetComponent<T>()) return component;
    Deactive(object);
    return nullptr;
  }

  // Takes a copy back: deactivated and idle again.
  void Deactive(engine::SceneObject* object);
  // Takes every copy in use back, keeping at most max_size idle ones and destroying the rest.
  void CleanUpObjects();
  // Destroys every copy, in use or idle.
  void ClearAll();

  const std::vector<engine::Ref<engine::SceneObject>>& deactiveGroup() const { return deactiveGroup_; }
  const std::vector<engine::Ref<engine::SceneObject>>& activeGroup() const { return activeGroup_; }
  int max_size() const { return max_size_; }

 private:
  void PushIdle(engine::SceneObject& object);
  engine::SceneObject* PopIdle();

  std::vector<engine::Ref<engine::SceneObject>> deactiveGroup_;  // a stack: the back is the top
  std::vector<engine::Ref<engine::SceneObject>> activeGroup_;
  int max_size_;
  std::shared_ptr<engine::Template> template_;
  engine::Ref<engine::Transform> parent_;
};
