/*
 * Swings a needle over the gauge and scores where it stops. Time becomes an eased progress from 0
 * to 1, and that one value both places the needle and is compared with the zones in Stop, so the
 * score matches what is seen. The zones are centred on the sweep, and their masks are turned by
 * the same shares.
 */
#include "minigames/SOSGame/PowerBar.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace SOSGame {

OSTRAK_REGISTER(PowerBar, "SOSGame.PowerBar") {
  type.Base<GameItem>();
  type.Field("indicator", &PowerBar::indicator);
  type.Field("greenPercentage", &PowerBar::greenPercentage);
  type.Field("yellowPercentage", &PowerBar::yellowPercentage);
  type.Field("YellowMaskLeft", &PowerBar::YellowMaskLeft);
  type.Field("YellowMaskRight", &PowerBar::YellowMaskRight);
  type.Field("GreenMaskLeft", &PowerBar::GreenMaskLeft);
  type.Field("GreenMaskRight", &PowerBar::GreenMaskRight);
  type.Field("sweepDuration", &PowerBar::sweepDuration);
}

namespace {

// Turns a zone's pair of masks in from the ends of the sweep so that the zone keeps its share of it.
void ShapeZone(engine::SceneObject* left, engine::SceneObject* right, float share) {
  // Half of what the zone leaves free lies on each side: a share of 0.5 gives 0.25 of 116 degrees,
  // so each mask turns 29.
  const float turn = (1 - share) / 2 * PowerBar::SWEEP_ANGLE;
  if (left) left->transform().Rotate(glm::vec3(0, 0, 1), turn);
  if (right) right->transform().Rotate(glm::vec3(0, 0, 1), -turn);
}

bool Within(float value, float from, float share) { return value >= from && value <= from + share; }

}  // namespace

void PowerBar::Awake() {
  startRotation = engine::AngleAxis(START_Z_ANGLE, {0, 0, 1});
  endRotation = engine::AngleAxis(END_Z_ANGLE, {0, 0, 1});
  if (indicator) {
    indicator->SetActive(false);
    indicator->transform().SetLocalRotation(startRotation);
  }
  // These turns add to the masks' present rotation, so shaping them again would narrow the zones
  // further.
  ShapeZone(YellowMaskLeft.get(), YellowMaskRight.get(), yellowPercentage);
  ShapeZone(GreenMaskLeft.get(), GreenMaskRight.get(), greenPercentage);
}

void PowerBar::StartNeedle() {
  // A needle already swinging keeps its place instead of jumping back to the start.
  if (isPlaying) return;
  isPlaying = true;
  ticker = 0;
  progressDelta = 0;
  if (indicator) indicator->SetActive(true);
  PlaceNeedle();
}

void PowerBar::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!isPlaying) return;
  ticker += dt;
  // A scene that sets no duration would divide by zero; a millisecond already sweeps within a frame.
  const float sweep = std::max(sweepDuration, 1e-3f);
  // PingPong folds the time back at each end: 1.5 sweeps give 0.5 on the way back. Easing makes
  // the needle fastest in the middle, so a green zone of half the arc is crossed in about 0.29 of
  // the sweep's time.
  progressDelta = engine::Mathf::EaseInOutQuad(0, 1, engine::Mathf::PingPong(ticker / sweep, 1));
  PlaceNeedle();
}

void PowerBar::PlaceNeedle() {
  if (indicator)
    indicator->transform().SetLocalRotation(engine::Mathf::Slerp(startRotation, endRotation, progressDelta));
}

float PowerBar::Stop(float greenPower) {
  // progressDelta is left alone, so the needle rests where it was scored until StartNeedle resets
  // it.
  isPlaying = false;
  const float greenFrom = (1 - greenPercentage) / 2;
  const float yellowFrom = (1 - yellowPercentage) / 2;
  // Green is tested first because it lies inside yellow: with the default shares green spans 0.25
  // to 0.75 and yellow 0.125 to 0.875, so 0.5 would match both.
  if (Within(progressDelta, greenFrom, greenPercentage)) return greenPower;
  if (Within(progressDelta, yellowFrom, yellowPercentage)) return greenPower * 0.5f;
  return 0;
}

}  // namespace SOSGame
