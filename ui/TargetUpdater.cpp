/*
 * Shows a count of targets for a while after each change, using one routine at a time. SetTarget
 * and NextTarget zero the ticker and call StartShowing, which starts ShowingRoutine only when none
 * is running, so a change during the display extends it instead of triggering "show" again. Reset
 * and OnDisable stop the routine early.
 */
#include "ui/TargetUpdater.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Text.h"

OSTRAK_REGISTER(TargetUpdater, "TargetUpdater") {
  type.Base<engine::Component>();
  type.Field("content", &TargetUpdater::content);
  type.Field("animator", &TargetUpdater::animator);
  type.Field("maxTarget", &TargetUpdater::maxTarget);
  type.Field("currentTarget", &TargetUpdater::currentTarget);
}

void TargetUpdater::UpdateTarget() {
  if (content) content->SetText(std::to_string(currentTarget) + "/" + std::to_string(maxTarget));
}

void TargetUpdater::SetTarget(int target) {
  // The reached count is left alone: with 2 reached, SetTarget(5) shows "2/5". Reset is what takes
  // it back to 0.
  maxTarget = target;
  UpdateTarget();
  ticker = 0;
  if (animator) animator->ResetTrigger("hide");
  StartShowing();
}

void TargetUpdater::NextTarget() {
  ticker = 0;
  ++currentTarget;
  // A count past the maximum is kept but not shown, so the counter never reads 4/3.
  if (currentTarget <= maxTarget) UpdateTarget();
  StartShowing();
}

void TargetUpdater::Reset() {
  currentTarget = 0;
  if (!IsShowing()) {
    UpdateTarget();
    return;
  }
  StopRoutine(showingRoutine);
  // The stopped routine no longer reaches its own "hide", so it is sent here. The text is not
  // rewritten on this path and keeps the old count while it hides.
  Trigger("hide");
  showingRoutine = nullptr;
}

void TargetUpdater::OnDisable() {
  StopRoutine(showingRoutine);
  showingRoutine = nullptr;
}

void TargetUpdater::StartShowing() {
  if (!IsShowing()) showingRoutine = StartRoutine(ShowingRoutine());
}

bool TargetUpdater::IsShowing() const { return showingRoutine && !showingRoutine->finished(); }

void TargetUpdater::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

engine::Routine TargetUpdater::ShowingRoutine() {
  Trigger("show");
  // SetTarget and NextTarget reset the ticker, so the counter stays up until the last change is old.
  while (ticker < displayTime) {
    ticker += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Cleared before "hide", so a change from here on starts a new display.
  showingRoutine = nullptr;
  Trigger("hide");
}
