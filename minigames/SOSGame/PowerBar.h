#pragma once
// The power gauge: a needle swinging from +58° to −58° and back over a semicircle whose green
// centre and wider yellow zone are cut out by masks. Stopping the needle says how much love the
// stop is worth.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "minigames/SOSGame/GameItem.h"

namespace engine {
class SceneObject;
}

namespace SOSGame {

class PowerBar final : public GameItem {
  OSTRAK_OBJECT(PowerBar)

 public:
  static constexpr float START_Z_ANGLE = 58.0f;
  static constexpr float END_Z_ANGLE = -58.0f;
  static constexpr float SWEEP_ANGLE = START_Z_ANGLE - END_Z_ANGLE;

  engine::Ref<engine::SceneObject> indicator;
  float greenPercentage = 0.5f;
  float yellowPercentage = 0.75f;
  // Each mask's straight edge starts on an end of the sweep; turning it pulls the edge in to the
  // zone's border, the left ones counter-clockwise, the right ones clockwise.
  engine::Ref<engine::SceneObject> YellowMaskLeft;
  engine::Ref<engine::SceneObject> YellowMaskRight;
  engine::Ref<engine::SceneObject> GreenMaskLeft;
  engine::Ref<engine::SceneObject> GreenMaskRight;
  // Seconds the needle takes from one end to the other; later levels swing faster.
  float sweepDuration = 1.0f;
  glm::quat startRotation{1, 0, 0, 0};
  glm::quat endRotation{1, 0, 0, 0};
  float ticker = 0;
  float progressDelta = 0;
  bool isPlaying = false;

  void Awake() override;
  void UpdateGame(float dt) override;

  // Named apart from the component's first-frame hook, which must not set the needle going.
  void StartNeedle();
  // Stops the needle where it is: greenPower in the green zone, half of it in the yellow one, 0
  // outside both; the zones' borders count as inside.
  float Stop(float greenPower);

 private:
  void PlaceNeedle();
};

}  // namespace SOSGame
