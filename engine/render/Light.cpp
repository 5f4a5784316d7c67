/*
 * Registers the light's fields for reading and writing, and finds the active light of the current
 * world by walking its components, with no cached pointer to go stale.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(Light, "Light") {
  type.Base<Component>();
  type.Field("color", &Light::color_);
  type.Field("intensity", &Light::intensity_);
  type.Field("shadows", &Light::shadows_);
  type.Field("shadowStrength", &Light::shadowStrength_);
  type.Field("shadowDistance", &Light::shadowDistance_);
  type.Field("ambientSkyColor", &Light::ambientSky_);
  type.Field("ambientGroundColor", &Light::ambientGround_);
}

Light* Light::main() {
  if (!World::Exists()) return nullptr;
  Light* found = nullptr;
  // The callback returns true to go on and false to stop, so the walk ends at the first light that
  // is active and enabled.
  World::Current().ForEachComponent(false, [&](Component* c) {
    auto* light = dynamic_cast<Light*>(c);
    if (light && light->isActiveAndEnabled()) found = light;
    return found == nullptr;
  });
  return found;
}

}  // namespace engine
