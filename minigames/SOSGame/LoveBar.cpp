/*
 * Keeps the shown fill apart from the love won: Add moves only the target, and UpdateGame slides
 * the fill after it and places the mask.
 */
#include "minigames/SOSGame/LoveBar.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace SOSGame {

OSTRAK_REGISTER(LoveBar, "SOSGame.LoveBar") {
  type.Base<GameItem>();
  type.Field("mask", &LoveBar::mask);
  type.Field("maxDistance", &LoveBar::maxDistance);
  type.Field("speed", &LoveBar::speed);
}

void LoveBar::Awake() {
  percentage = 0;
  nextPercentage = 0;
  PlaceMask();
}

// The cap makes a full bar exactly 1: from 0.75, a gain of 0.5 gives 1, not 1.25.
void LoveBar::Add(float p) { nextPercentage = std::min(nextPercentage + p, 1.0f); }

void LoveBar::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (percentage != nextPercentage) {
    percentage = engine::Mathf::MoveTowards(percentage, nextPercentage, speed * dt);
    // Runs once per arrival, since the two values then stay equal until Add raises the target.
    if (percentage == nextPercentage && finishRunningAction) finishRunningAction(percentage);
  }
  PlaceMask();
}

void LoveBar::PlaceMask() {
  if (!mask) return;
  glm::vec3 local = mask->transform().localPosition();
  local.x = percentage * maxDistance;
  mask->transform().SetLocalPosition(local);
}

}  // namespace SOSGame
