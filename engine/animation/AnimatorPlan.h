#pragma once
// A controller prepared for playing: names resolved to indices once, clips' events in time order,
// so that a frame only compares numbers.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct PlannedCondition {
  int parameter = -1;  // -1: a faulty condition, which never holds
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct PlannedTransition {
  int to = 0;
  std::vector<PlannedCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  float offset = 0;
  bool canTransitionToSelf = true;
};

struct PlannedEvent {
  float time = 0;  // within the clip's length
  const AnimationEvent* event = nullptr;
};

struct PlannedState {
  std::string_view name;
  int32_t nameHash = 0;
  const AnimationClip* clip = nullptr;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<PlannedEvent> events;            // by time, file order among equal times
  std::vector<PlannedTransition> transitions;  // out of this state, file order
};

struct PlannedLayer {
  std::string_view name;
  float weight = 1;
  int defaultState = -1;  // -1: the layer has no state
  std::vector<PlannedState> states;
  std::vector<PlannedTransition> anyState;

  int FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
  }
};

struct AnimatorPlan {
  std::vector<PlannedLayer> layers;
};

// Reports the controller's Problems() with its asset path and plans around them.
std::shared_ptr<const AnimatorPlan> BuildAnimatorPlan(const AnimatorController& controller);

}  // namespace engine
