/*
 * Registers the light's fields under their stored names and picks the main light from the current
 * world's live lights.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(Light, "Light") {
  type.Base<Component>();
  type.TrackLive();
  type.Field("color", &Light::color_);
  type.Field("intensity", &Light::intensity_);
  type.Field("shadows", &Light::shadows_);
  type.Field("shadowStrength", &Light::shadowStrength_);
  type.Field("shadowDistance", &Light::shadowDistance_);
  type.Field("ambientSkyColor", &Light::ambientSky_);
  type.Field("ambientGroundColor", &Light::ambientGround_);
}

Light* Light::main() {
  // Tested before World::Current(), so callers get null when there is no world, just as when no
  // light is live.
  if (!World::Exists()) return nullptr;
  const LiveRange<Light> lights = World::Current().Live<Light>();
  return lights.empty() ? nullptr : *lights.begin();
}

}  // namespace engine
