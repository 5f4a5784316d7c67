#pragma once
// One layer of a playing animator: the state it plays, the state it blends into during a
// transition, and its weight. Advancing it moves the playheads, fires the clip events they pass in
// time order, and takes the transitions whose conditions hold, mid-frame where an exit time falls
// inside the frame, so that no event is skipped or fired twice whatever the frame length.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

struct AnimationEvent;
struct PlannedLayer;
struct PlannedState;
struct PlannedTransition;
class AnimatorParameterValues;

class AnimatorLayerState {
 public:
  struct Playhead {
    int state = -1;
    double time = 0;    // clip seconds since entry; grows past the length
    bool fresh = true;  // not advanced since entry, so events at its start time are still due
  };

  // Called for each event passed. Returns false when the animator was destroyed or rebound
  // meanwhile; the layer is then gone and must not be touched.
  using EventSink = std::function<bool(const AnimationEvent&)>;

  enum class Outcome { Done, AnimatorGone, RunawayTransitions };

  explicit AnimatorLayerState(const PlannedLayer& plan);

  const PlannedLayer& plan() const { return *plan_; }
  const PlannedState* StateAt(const Playhead& head) const;
  const Playhead& current() const { return current_; }
  bool inTransition() const { return inTransition_; }
  // The destination of the running transition and how far the blend has come (0 to 1).
  const Playhead& next() const { return next_; }
  float blend() const;

  // States left during the last advance, latest last, each where it was left: they still write
  // what the states after them do not animate, so a clip's last frame is not lost to the frame
  // that leaves it.
  const std::vector<Playhead>& left() const { return left_; }

  float weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

  // Starts a state at a normalized time, abandoning a running transition.
  void Play(int state, float normalizedTime);
  // Moves on by deltaTime seconds of animator time (its speed applied).
  Outcome Advance(double deltaTime, AnimatorParameterValues& parameters, const EventSink& sink);

 private:
  struct DueEvent {
    double offset;  // animator seconds from the start of the step
    double cycle;
    size_t index;
    const AnimationEvent* event;
  };

  const PlannedTransition* ReadyTransition(const AnimatorParameterValues& parameters) const;
  // The earliest exit-time transition that can go within span; shortens span to reach it.
  const PlannedTransition* NextExit(const AnimatorParameterValues& parameters, double& span, double& exitAt) const;
  void CollectEvents(const Playhead& head, double endTime, std::vector<DueEvent>& out) const;
  void Take(const PlannedTransition& transition, AnimatorParameterValues& parameters);
  double Speed(const Playhead& head) const;

  const PlannedLayer* plan_;
  Playhead current_;
  Playhead next_;
  std::vector<Playhead> left_;
  bool inTransition_ = false;
  double transitionDuration_ = 0;
  double transitionElapsed_ = 0;
  float weight_ = 1;
  // Changes whenever the layer is told to play something else, which ends the step under way.
  unsigned epoch_ = 0;
};

}  // namespace engine
