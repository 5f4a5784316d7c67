/*
 * Turns a controller into the indexed form that layers play from. Each layer's states are planned
 * first and in file order, so an index from the layer's FindState also fits the planned states
 * when transitions are attached to them. The plan borrows names, clips and events from the
 * controller and its clips, which must therefore outlive it unchanged.
 */
#include "engine/animation/AnimatorPlan.h"

#include <algorithm>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

PlannedTransition PlanTransition(const AnimatorController& controller, const AnimatorLayer& layer,
                                 const AnimatorTransition& transition) {
  PlannedTransition planned;
  planned.to = layer.FindState(transition.to);
  planned.hasExitTime = transition.hasExitTime;
  planned.exitTime = transition.exitTime;
  planned.duration = transition.duration;
  planned.offset = transition.offset;
  planned.canTransitionToSelf = transition.canTransitionToSelf;
  for (const AnimatorCondition& condition : transition.conditions) {
    PlannedCondition c;
    c.mode = condition.mode;
    c.threshold = condition.threshold;
    const int parameter = controller.FindParameter(condition.parameter);
    if (parameter >= 0) {
      c.type = controller.parameters[static_cast<size_t>(parameter)].type;
      // With an unknown name or an unfit mode the index stays -1. The condition is still added
      // below, which blocks the transition; dropping it would let the transition go on fewer
      // conditions.
      if (ConditionModeFits(c.mode, c.type)) c.parameter = parameter;
    }
    planned.conditions.push_back(c);
  }
  return planned;
}

PlannedState PlanState(const AnimatorState& state) {
  PlannedState planned;
  planned.name = state.name;
  planned.nameHash = AnimatorNameHash(state.name);
  planned.speed = state.speed;
  planned.clip = state.clip.get();
  if (const AnimationClip* clip = planned.clip) {
    clip->Bindings();  // reports what is wrong with the clip the first time it is played
    planned.length = clip->PlayableLength();
    planned.loop = state.loop == StateLoop::FromClip ? clip->loop : state.loop == StateLoop::Loop;
    // An event beyond the end moves to the end: at 2.5 s in a 2 s clip it fires at 2 s. This keeps
    // it inside its own cycle, as CollectEvents needs when it orders by cycle, then index.
    for (const AnimationEvent& event : clip->events)
      planned.events.push_back({std::min(event.time, planned.length), &event});
    std::stable_sort(planned.events.begin(), planned.events.end(),
                     [](const PlannedEvent& a, const PlannedEvent& b) { return a.time < b.time; });
  } else {
    // There is no clip to ask here, so FromClip means the state does not loop.
    planned.length = 1;
    planned.loop = state.loop == StateLoop::Loop;
  }
  return planned;
}

}  // namespace

std::shared_ptr<const AnimatorPlan> BuildAnimatorPlan(const AnimatorController& controller) {
  for (const std::string& problem : controller.Problems())
    LogSink::Write(LogSeverity::Error, controller.AssetPath() + ": fields." + problem);

  auto plan = std::make_shared<AnimatorPlan>();
  for (const AnimatorLayer& layer : controller.layers) {
    PlannedLayer planned;
    planned.name = layer.name;
    planned.weight = std::clamp(layer.weight, 0.f, 1.f);
    for (const AnimatorState& state : layer.states) planned.states.push_back(PlanState(state));
    // An unknown default name gives -1, which max turns into the first state. A layer without
    // states keeps -1, and Advance then returns at once.
    if (!layer.states.empty()) planned.defaultState = std::max(0, layer.FindState(layer.defaultState));
    // Layers built in code skip the file checks; a transition naming no state is left out.
    for (const AnimatorTransition& transition : layer.transitions) {
      const int to = layer.FindState(transition.to);
      if (to < 0) continue;
      // Tested before state names, so a state called "Any State" cannot be the source of a
      // transition.
      if (transition.from == AnimatorTransition::kAnyState) {
        planned.anyState.push_back(PlanTransition(controller, layer, transition));
      } else if (const int from = layer.FindState(transition.from); from >= 0) {
        planned.states[static_cast<size_t>(from)].transitions.push_back(PlanTransition(controller, layer, transition));
      }
    }
    plan->layers.push_back(std::move(planned));
  }
  return plan;
}

}  // namespace engine
