/*
 * Keeps one process-wide table of animated properties, filled with the transform and active
 * entries on first use. Register stores an entry and then raises a version counter, while Resolve
 * turns a curve's property name into a pointer into the table plus an optional component. Holders
 * of such bindings compare Version with the value they saw earlier to learn when to resolve again.
 */
#include "engine/animation/AnimatedProperties.h"

#include <map>

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using Registry = std::map<std::string, AnimatedProperty, std::less<>>;

// Adapts a pair of vec3 accessors to the vec4 interface: w is 0 on reading and dropped on writing.
// The accessors are plain function pointers, so only lambdas without captures can be passed.
AnimatedProperty TransformVector(glm::vec3 (*get)(const Transform&), void (*set)(Transform&, const glm::vec3&)) {
  AnimatedProperty property;
  property.components = 3;
  property.get = [get](SceneObject& object) { return glm::vec4(get(object.transform()), 0); };
  property.set = [set](SceneObject& object, const glm::vec4& value) { set(object.transform(), glm::vec3(value)); };
  return property;
}

Registry BuiltInProperties() {
  Registry registry;
  registry["position"] = TransformVector([](const Transform& t) { return t.localPosition(); },
                                         [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
  registry["rotation"] = TransformVector([](const Transform& t) { return t.localEulerAngles(); },
                                         [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); });
  registry["scale"] = TransformVector([](const Transform& t) { return t.localScale(); },
                                      [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
  AnimatedProperty active;
  active.stepped = true;
  active.get = [](SceneObject& object) { return glm::vec4(object.activeSelf() ? 1.f : 0.f); };
  // A curve value of 0.5 or more activates the object, anything lower deactivates it.
  active.set = [](SceneObject& object, const glm::vec4& value) { object.SetActive(value.x >= 0.5f); };
  registry["active"] = std::move(active);
  return registry;
}

// Built on the first call, so a registration made during static initialisation still finds the
// built-in entries in place.
Registry& Properties() {
  static Registry registry = BuiltInProperties();
  return registry;
}

unsigned& VersionCounter() {
  static unsigned version = 0;
  return version;
}

// Both spellings share the indexes, so "z" and "b" are each 2. A suffix that is not exactly one
// known letter gives -1.
int ComponentIndex(std::string_view suffix) {
  static constexpr std::string_view kVectorNames = "xyzw";
  static constexpr std::string_view kColourNames = "rgba";
  if (suffix.size() != 1) return -1;
  if (size_t i = kVectorNames.find(suffix[0]); i != std::string_view::npos) return static_cast<int>(i);
  if (size_t i = kColourNames.find(suffix[0]); i != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace

void AnimatedProperties::Register(const std::string& name, AnimatedProperty property) {
  // Assigning in place keeps the address that resolved bindings hold.
  Properties()[name] = std::move(property);
  ++VersionCounter();
}

void AnimatedProperties::Register(const std::string& name, std::function<void(SceneObject&, float)> set,
                                  std::function<float(SceneObject&)> get) {
  AnimatedProperty property;
  property.set = [set = std::move(set)](SceneObject& object, const glm::vec4& value) { set(object, value.x); };
  // The vec4 constructor copies the scalar into all four components. With no getter given,
  // property.get stays empty, which tells users that the current value cannot be read.
  if (get) property.get = [get = std::move(get)](SceneObject& object) { return glm::vec4(get(object)); };
  Register(name, std::move(property));
}

AnimatedProperties::Binding AnimatedProperties::Resolve(std::string_view name) {
  const Registry& registry = Properties();
  // The full name is tried first, so a registered name that itself contains a dot wins over the
  // component reading.
  if (auto exact = registry.find(name); exact != registry.end()) return {&exact->second, -1};
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  auto base = registry.find(name.substr(0, dot));
  if (base == registry.end() || base->second.components < 2 || !base->second.get) return {};
  const int component = ComponentIndex(name.substr(dot + 1));
  // The index must also fit the property: "position.x" gives component 0, but "position.w" gives
  // 3, which is outside the three components, and resolves to nothing.
  if (component < 0 || component >= base->second.components) return {};
  return {&base->second, component};
}

unsigned AnimatedProperties::Version() { return VersionCounter(); }

}  // namespace engine
