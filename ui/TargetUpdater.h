#pragma once
// The in-level counter of reached targets ("2/5"). It pops up on every change and hides again
// once nothing has changed for displayTime seconds.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class TargetUpdater : public engine::Component {
  OSTRAK_OBJECT(TargetUpdater)

 public:
  static constexpr float displayTime = 2.0f;

  engine::Ref<engine::Text> content;
  engine::Ref<engine::Animator> animator;
  int32_t maxTarget = 4;
  int32_t currentTarget = 0;

  void UpdateTarget();
  void SetTarget(int target);
  void NextTarget();
  void Reset();
  void OnDisable() override;

 private:
  engine::Routine ShowingRoutine();
  void StartShowing();
  bool IsShowing() const;
  void Trigger(const char* name);

  engine::RoutineHandle showingRoutine;
  float ticker = 0;
};
