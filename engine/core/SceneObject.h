#pragma once
// A node of a scene: name, layer, active flag, a transform and the components attached to it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Scene;
class Transform;

class SceneObject final : public Object {
  OSTRAK_OBJECT(SceneObject)

 public:
  // A new empty object at the root. It belongs to the scene of the component whose hook or
  // routine is running (so a level's leftovers go with the level), else the active scene.
  static SceneObject* Create(std::string name = "New Object");

  SceneObject();
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyPending_; }

  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = ComponentAs<T>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
    return found;
  }
  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](Component* c) {
      if (!found) found = ComponentAs<T>(c);
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](Component* c) {
      if (auto* typed = ComponentAs<T>(c)) found.push_back(typed);
      return true;
    });
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component of this object that declares it. Returns
  // whether any did.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Transform;
  friend class Scene;

  Component* Attach(std::unique_ptr<Component> component);
  // visit(component) returns false to stop.
  void VisitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const;

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys a scene object (with its children) or a component at the end of the frame, or after
// delaySeconds of game time.
void Destroy(Object* target, float delaySeconds = 0);
// Runs the destruction hooks now and makes every reference read as none at once.
void DestroyImmediate(Object* target);

}  // namespace engine

#include "engine/core/Transform.h"

template <class T>
T* engine::SceneObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (auto* found = t->sceneObject().GetComponent<T>()) return found;
  return nullptr;
}
