#pragma once
// An animation controller: named parameters and layers of states that play clips, joined by
// transitions on conditions and exit times. Loaded from JSON:
//
// {"type": "AnimatorController", "fields": {
//   "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "pose", "type": "Int", "defaultInt": 0}],
//   "layers": [{"name": "Base Layer", "defaultState": "Idle",
//     "states": [{"name": "Idle"}, {"name": "Show", "clip": "Animations/ViewShow.json", "speed": 1}],
//     "transitions": [
//       {"from": "Any State", "to": "Show", "conditions": [{"parameter": "Show", "mode": "If"}]},
//       {"from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]}}
//
// A state without a clip lasts one second and animates nothing. Transitions out of a state are
// tried in file order after those from "Any State"; exit times are normalized (1 = the end of the
// clip), durations in seconds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

namespace engine {

template <class T>
struct JsonCodec;
struct AnimatorPlan;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
// Whether a state loops: as its clip says (the default, null in files), or true / false.
enum class StateLoop { FromClip, Loop, Once };

struct AnimatorParameter {
  OSTRAK_RECORD(AnimatorParameter)

  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// "If" / "IfNot" test bools ("If" also triggers); "Greater" / "Less" compare ints and floats with
// the threshold; "Equals" / "NotEqual" compare ints.
struct AnimatorCondition {
  OSTRAK_RECORD(AnimatorCondition)

  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  OSTRAK_RECORD(AnimatorTransition)

  static constexpr std::string_view kAnyState = "Any State";

  std::string from;  // a state of the layer, or "Any State"
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  // Normalized time of the source state at which the transition may go: below 1 once per cycle,
  // from 1 on once.
  float exitTime = 1;
  float duration = 0;               // seconds of blending; both states play meanwhile
  float offset = 0;                 // normalized time at which the destination starts
  bool canTransitionToSelf = true;  // for "Any State": may restart the state that is playing
};

struct AnimatorState {
  OSTRAK_RECORD(AnimatorState)

  std::string name;
  std::shared_ptr<AnimationClip> clip;  // none: an empty state
  float speed = 1;
  StateLoop loop = StateLoop::FromClip;
};

struct AnimatorLayer {
  OSTRAK_RECORD(AnimatorLayer)

  std::string name;
  float weight = 1;          // starting weight; the first layer always counts in full
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // Index of the state of that name, -1 when there is none.
  int FindState(std::string_view stateName) const;
};

class AnimatorController final : public Asset {
  OSTRAK_OBJECT(AnimatorController)

 public:
  AnimatorController();
  ~AnimatorController() override;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view name) const;
  // Faults that span parameters and layers ("layers[0].transitions[1].conditions[0].parameter:
  // ..."); the conditions concerned never hold.
  std::vector<std::string> Problems() const;
  // The controller prepared for playing, built on first use (reporting Problems() once). Change
  // nothing in a controller once an animator plays it.
  std::shared_ptr<const AnimatorPlan> Plan() const;

 private:
  mutable std::shared_ptr<const AnimatorPlan> plan_;
};

template <>
struct JsonCodec<AnimatorParameterType> {
  static void Read(AnimatorParameterType& out, const Json& value, ReadContext& context);
  static void Write(const AnimatorParameterType& in, Json& value, WriteContext& context);
};

template <>
struct JsonCodec<AnimatorConditionMode> {
  static void Read(AnimatorConditionMode& out, const Json& value, ReadContext& context);
  static void Write(const AnimatorConditionMode& in, Json& value, WriteContext& context);
};

template <>
struct JsonCodec<StateLoop> {
  static void Read(StateLoop& out, const Json& value, ReadContext& context);
  static void Write(const StateLoop& in, Json& value, WriteContext& context);
};

// Reads the members, then checks that the states and transitions of the layer fit together.
template <>
struct JsonCodec<AnimatorLayer> {
  static void Read(AnimatorLayer& out, const Json& value, ReadContext& context);
  static void Write(const AnimatorLayer& in, Json& value, WriteContext& context);
};

std::string_view NameOf(AnimatorParameterType type);
bool ConditionModeFits(AnimatorConditionMode mode, AnimatorParameterType type);

}  // namespace engine
