#include "engine/animation/AnimatorLayerState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/AnimatorParameterValues.h"
#include "engine/animation/AnimatorPlan.h"

namespace engine {
namespace {

// Frame times are sums of float steps: an event or exit time this close to the playhead counts as
// reached, so a 0.5 s event fires on frame 30 at 60 fps, not on frame 31.
constexpr double kTimeTolerance = 1e-4;
// More transitions than this in one layer and frame means states that hand over to each other at
// once, forever.
constexpr int kMaxStepsPerFrame = 32;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Clip times above this are still due for a playhead: its own start time too until it first moves.
double DueAfter(const AnimatorLayerState::Playhead& head) {
  return head.fresh ? head.time - kTimeTolerance : head.time + kTimeTolerance;
}

// Below 1 an exit time comes once per cycle; from 1 on it comes once and then stays open.
double NextExitPoint(double exitTime, double length, const AnimatorLayerState::Playhead& head) {
  const double lower = DueAfter(head);
  if (exitTime >= 1) {
    const double point = exitTime * length;
    return head.time >= point - kTimeTolerance ? head.time : point;
  }
  // Start a cycle early: rounding must not skip the one that is due.
  double cycle = std::max(0.0, std::ceil(lower / length - exitTime) - 1);
  double point = (exitTime + cycle) * length;
  while (point <= lower) point = (exitTime + ++cycle) * length;
  return point;
}

}  // namespace

AnimatorLayerState::AnimatorLayerState(const PlannedLayer& plan) : plan_(&plan), weight_(plan.weight) {
  current_.state = plan.defaultState;
}

const PlannedState* AnimatorLayerState::StateAt(const Playhead& head) const {
  return head.state >= 0 ? &plan_->states[static_cast<size_t>(head.state)] : nullptr;
}

double AnimatorLayerState::Speed(const Playhead& head) const { return StateAt(head)->speed; }

float AnimatorLayerState::blend() const {
  if (!inTransition_) return 0;
  return transitionDuration_ > 0 ? static_cast<float>(std::min(1.0, transitionElapsed_ / transitionDuration_)) : 1.f;
}

void AnimatorLayerState::Play(int state, float normalizedTime) {
  current_ = {state, 0, true};
  if (const PlannedState* planned = StateAt(current_)) current_.time = std::max(0.f, normalizedTime) * planned->length;
  inTransition_ = false;
  left_.clear();
  ++epoch_;
}

const PlannedTransition* AnimatorLayerState::ReadyTransition(const AnimatorParameterValues& parameters) const {
  for (const PlannedTransition& transition : plan_->anyState) {
    if (!transition.canTransitionToSelf && transition.to == current_.state) continue;
    if (parameters.Holds(transition.conditions)) return &transition;
  }
  for (const PlannedTransition& transition : StateAt(current_)->transitions)
    if (!transition.hasExitTime && parameters.Holds(transition.conditions)) return &transition;
  return nullptr;
}

const PlannedTransition* AnimatorLayerState::NextExit(const AnimatorParameterValues& parameters, double& span,
                                                      double& exitAt) const {
  const PlannedState& state = *StateAt(current_);
  const double speed = Speed(current_);
  const double reach = current_.time + span * speed + kTimeTolerance;
  const PlannedTransition* earliest = nullptr;
  double earliestPoint = kNever;
  for (const PlannedTransition& transition : state.transitions) {
    if (!transition.hasExitTime || !parameters.Holds(transition.conditions)) continue;
    const double point = NextExitPoint(transition.exitTime, state.length, current_);
    if (point <= reach && point < earliestPoint) {
      earliest = &transition;
      earliestPoint = point;
    }
  }
  if (earliest) {
    exitAt = std::max(current_.time, earliestPoint);
    span = speed > 0 ? std::clamp((exitAt - current_.time) / speed, 0.0, span) : 0.0;
  }
  return earliest;
}

void AnimatorLayerState::CollectEvents(const Playhead& head, double endTime, std::vector<DueEvent>& out) const {
  const PlannedState& state = *StateAt(head);
  const double lower = DueAfter(head);
  const double upper = endTime + kTimeTolerance;
  const double speed = Speed(head);
  const size_t first = out.size();
  for (size_t i = 0; i < state.events.size(); ++i) {
    const double time = state.events[i].time;
    // A clip that does not loop holds its last frame: its events come once.
    double cycle = state.loop ? std::max(0.0, std::ceil((lower - time) / state.length) - 1) : 0;
    for (double at = time + cycle * state.length; at <= upper; at = time + ++cycle * state.length) {
      if (at > lower) {
        const double offset = speed > 0 ? std::max(0.0, (at - head.time) / speed) : 0.0;
        out.push_back({offset, cycle, i, state.events[i].event});
      }
      if (!state.loop) break;
    }
  }
  // Within a playhead, cycle then clip order is exact time order, free of rounding.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [](const DueEvent& a, const DueEvent& b) {
    return a.cycle != b.cycle ? a.cycle < b.cycle : a.index < b.index;
  });
}

void AnimatorLayerState::Take(const PlannedTransition& transition, AnimatorParameterValues& parameters) {
  parameters.ConsumeTriggers(transition.conditions);
  next_ = {transition.to, transition.offset * plan_->states[static_cast<size_t>(transition.to)].length, true};
  if (transition.duration > 0) {
    inTransition_ = true;
    transitionDuration_ = transition.duration;
    transitionElapsed_ = 0;
  } else {
    left_.push_back(current_);
    current_ = next_;
    inTransition_ = false;
  }
}

AnimatorLayerState::Outcome AnimatorLayerState::Advance(double deltaTime, AnimatorParameterValues& parameters,
                                                        const EventSink& sink) {
  left_.clear();
  if (current_.state < 0) return Outcome::Done;
  const unsigned epoch = epoch_;
  double remaining = std::max(0.0, deltaTime);
  std::vector<DueEvent> due;
  for (int step = 0; step < kMaxStepsPerFrame; ++step) {
    // A state entered on conditions plays the rest of the step before its own conditions count, so
    // a condition that stays true restarts a state at most once a frame.
    if (!inTransition_)
      if (const PlannedTransition* ready = ReadyTransition(parameters)) Take(*ready, parameters);

    // This step runs to the end of the frame, of the blend, or to the next exit time.
    double span = remaining;
    double exitAt = 0;
    const PlannedTransition* exit = nullptr;
    if (inTransition_)
      span = std::min(span, std::max(0.0, transitionDuration_ - transitionElapsed_));
    else
      exit = NextExit(parameters, span, exitAt);

    const double currentEnd = exit ? exitAt : current_.time + span * Speed(current_);
    due.clear();
    CollectEvents(current_, currentEnd, due);
    if (inTransition_) {
      const double nextEnd = next_.time + span * Speed(next_);
      const auto leaving = static_cast<std::ptrdiff_t>(due.size());
      CollectEvents(next_, nextEnd, due);
      // By when they fall within the step, the leaving state's first at equal times; a merge keeps
      // each playhead's own order intact.
      std::inplace_merge(due.begin(), due.begin() + leaving, due.end(),
                         [](const DueEvent& a, const DueEvent& b) { return a.offset < b.offset; });
      next_.time = nextEnd;
      next_.fresh = false;
      transitionElapsed_ += span;
    }
    current_.time = currentEnd;
    current_.fresh = false;
    remaining -= span;

    for (const DueEvent& event : due) {
      if (!sink(*event.event)) return Outcome::AnimatorGone;
      if (epoch_ != epoch) return Outcome::Done;
    }

    // Handlers of the events may have changed the parameters: the exit must still be allowed.
    bool changed = false;
    if (exit && parameters.Holds(exit->conditions)) {
      Take(*exit, parameters);
      changed = true;
    } else if (inTransition_ && transitionElapsed_ >= transitionDuration_) {
      left_.push_back(current_);
      current_ = next_;
      inTransition_ = false;
      changed = true;
    }
    if (!changed && remaining <= 0) return Outcome::Done;
  }
  return Outcome::RunawayTransitions;
}

}  // namespace engine
