/*
 * Builds scene objects, fills them with components, walks their trees and passes named messages to
 * their components. An object owns its components, and reaches its parent and children through the
 * first of them, the transform. Whatever concerns more than the object itself, such as activation
 * changes, attachment, running a handler or destruction, goes to the current World.
 */
#include "engine/core/SceneObject.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(SceneObject, "SceneObject") { type.Method("SetActive", &SceneObject::SetActive); }

SceneObject::SceneObject() {
  auto transform = std::make_unique<Transform>();
  // Linked and stored by hand instead of through Attach, so the World gets no attachment notice
  // for the transform.
  transform->object_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) {
  World& world = World::Current();
  Scene* scene = world.currentComponent() ? world.currentComponent()->sceneObject().scene() : world.activeScene();
  // Also reached when the running component's object has no scene.
  if (!scene) scene = &world.CreateScene("Untitled");
  return world.NewObject(*scene, std::move(name));
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->sceneObject().activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, since the World needs the earlier state. Under an inactive
  // parent it is false, and the object stays inactive whichever way its own flag goes.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  World::Current().ActivationChanged(*this, was);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  // A second transform is refused: the constructor has already made the only one.
  if (!type.IsA(Component::StaticType()) || &type == &Transform::StaticType()) return nullptr;
  std::unique_ptr<Object> created(type.Create());
  auto* component = dynamic_cast<Component*>(created.get());
  if (!component) return nullptr;
  // Ownership moves only after the cast succeeded; until then a failure frees the new object.
  created.release();
  return Attach(std::unique_ptr<Component>(component));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!component->GetType().IsA(Component::StaticType())) {
    // Type tests go by the registered base chain; a registration without its base would break them.
    std::fprintf(stderr, "error: the registration of %s does not lead to Component\n",
                 component->GetType().Name().c_str());
    std::abort();
  }
  // The link and the list entry come before the notice, so the World is given a component that
  // already belongs to its object.
  component->object_ = this;
  Component* added = component.get();
  components_.push_back(std::move(component));
  World::Current().ComponentAttached(*added);
  return added;
}

void SceneObject::VisitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  // Depth first with an explicit stack so deep hierarchies cannot exhaust the call stack.
  std::vector<const SceneObject*> stack{this};
  // Only the start needs its ancestors checked; below it, each child's own flag is enough.
  if (!includeInactive && !activeInHierarchy()) return;
  while (!stack.empty()) {
    const SceneObject* object = stack.back();
    stack.pop_back();
    for (const auto& component : object->components_)
      if (!visit(component.get())) return;
    const auto& children = object->transform_->children();
    // Pushed last to first, so that children A and B are popped as A, A's descendants, then B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const SceneObject& child = (*it)->sceneObject();
      if (child.destroyPending_ || (!includeInactive && !child.activeSelf_)) continue;
      stack.push_back(&child);
    }
  }
}

bool SceneObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool handled = false;
  // Copy: an operation may add components to this object.
  std::vector<Component*> targets;
  for (const auto& c : components_) targets.push_back(c.get());
  for (Component* component : targets) {
    const MethodInfo* info = component->GetType().FindMethod(method);
    if (!info) continue;
    // Counts as handled once the method is found, whatever the call returns.
    handled = true;
    World::Current().Invoke(*component, [&] { info->invoke(component, arg); });
  }
  return handled;
}

void Destroy(Object* target, float delaySeconds) {
  // Without a target or a World this does nothing.
  if (target && World::Exists()) World::Current().MarkForDestroy(target, delaySeconds);
}

void DestroyImmediate(Object* target) {
  if (target && World::Exists()) World::Current().DestroyNow(target);
}

}  // namespace engine
