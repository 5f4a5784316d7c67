#pragma once
// What a clip's curves can drive, by name. The animation module provides the transform ("position",
// "rotation" as Euler degrees, "scale") and "active"; other modules add their own ("alpha",
// "color") at start-up. Vector properties also answer to their components: "position.x",
// "rotation.z", "color.a" ("x y z w" or "r g b a").
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class SceneObject;

struct AnimatedProperty {
  int components = 1;  // 1 to 4
  // Discrete values (on/off): never interpolated; a blend switches to the new value half way.
  bool stepped = false;
  // The current value; required when components > 1 so that a curve can drive a single component.
  // Without it on a scalar, a layer of partial weight that nothing below animates writes in full.
  std::function<glm::vec4(SceneObject&)> get;
  std::function<void(SceneObject&, const glm::vec4&)> set;
};

class AnimatedProperties {
 public:
  // A curve's property name resolved: the property and the component it drives (-1: all of them).
  struct Binding {
    const AnimatedProperty* property = nullptr;
    int component = -1;
    explicit operator bool() const { return property != nullptr; }
    // How many values a curve must give for this binding.
    int width() const { return component >= 0 ? 1 : property->components; }
  };

  // Adds or replaces a property. Call on the main thread, before scenes play.
  static void Register(const std::string& name, AnimatedProperty property);
  // A scalar property from a setter and an optional getter.
  static void Register(const std::string& name, std::function<void(SceneObject&, float)> set,
                       std::function<float(SceneObject&)> get = {});
  static Binding Resolve(std::string_view name);
  // Changes with every registration, so resolved bindings know when to look again.
  static unsigned Version();
};

}  // namespace engine
