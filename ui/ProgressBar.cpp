/*
 * Eases a fill amount towards a target: SetPercentage stores the target and Update closes the gap
 * frame by frame, both drawing through ShowCurrent.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Image.h"

OSTRAK_REGISTER(ProgressBar, "ProgressBar") {
  type.Base<engine::Component>();
  type.Field("maskFill", &ProgressBar::maskFill);
  type.Field("currentProgress", &ProgressBar::currentProgress);
  type.Field("nextProgress", &ProgressBar::nextProgress);
}

void ProgressBar::SetPercentage(float percentage, bool forceUpdate) {
  const float value = std::min(percentage, 1.0f);
  nextProgress = value;
  if (value < currentProgress || forceUpdate) {
    currentProgress = value;
    ShowCurrent();
  }
}

void ProgressBar::Update() {
  if (currentProgress >= nextProgress) return;
  // The clamp stops the bar at the target: from 0.95 with a target of 1, a 0.1 s frame gives 1 and
  // not 1.05.
  currentProgress = std::min(currentProgress + engine::Time::deltaTime(), nextProgress);
  ShowCurrent();
}

void ProgressBar::ShowCurrent() {
  if (maskFill) maskFill->SetFillAmount(currentProgress);
}
