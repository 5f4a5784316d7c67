#pragma once
// The scene's directional light: it shines along its transform's +z. Its ambient colours light
// what faces the sky and the ground, and give the sky gradient of cameras clearing to the skybox.
// With shadows on, renderers that cast shadows darken those that receive them.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Component {
  OSTRAK_OBJECT(Light)

 public:
  // The first enabled light, in the order they were enabled; none without one.
  static Light* main();

  Color color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float shadowStrength() const { return shadowStrength_; }
  // How far from the main camera shadows are drawn.
  float shadowDistance() const { return shadowDistance_; }
  Color ambientSkyColor() const { return ambientSky_; }
  Color ambientGroundColor() const { return ambientGround_; }
  void SetAmbient(const Color& sky, const Color& ground) {
    ambientSky_ = sky;
    ambientGround_ = ground;
  }

 private:
  Color color_{1.f, 0.96f, 0.9f, 1.f};
  float intensity_ = 0.8f;
  LightShadows shadows_ = LightShadows::Soft;
  float shadowStrength_ = 0.55f;
  float shadowDistance_ = 40.f;
  Color ambientSky_{0.44f, 0.53f, 0.64f, 1.f};
  Color ambientGround_{0.34f, 0.31f, 0.29f, 1.f};
};

}  // namespace engine
