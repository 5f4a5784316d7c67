/*
 * Loads, checks and prepares controllers. Faults within a layer throw while that layer is read,
 * because the states and transitions to compare are at hand there. Conditions name parameters,
 * which belong to the controller and not to the layer, so Problems() checks those later and
 * returns messages instead of throwing. Plan() then turns the controller into the shared form that
 * animators play. The lookups by name are used by these checks, and the name tables serve files
 * and messages alike.
 */
#include "engine/animation/AnimatorController.h"

#include <array>
#include <set>

#include "engine/animation/AnimatorPlan.h"
#include "engine/animation/NamedEnumCodec.h"
#include "engine/core/QuotedText.h"

namespace engine {
namespace {

// The one spelling of each type for reading, writing and messages. A new enumerator needs an entry
// here and a larger array size.
constexpr std::array<EnumName<AnimatorParameterType>, 4> kParameterTypeNames{{
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
}};

// Used by the codec and by Problems(), so a message names a mode just as the file spells it.
constexpr std::array<EnumName<AnimatorConditionMode>, 6> kConditionModeNames{{
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
}};

}  // namespace

// Tells whether a condition of this mode can test a parameter of this type. Triggers can only be
// tested for being set, and equality is for Int alone: a Float parameter takes Greater or Less,
// never Equals.
bool ConditionModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  // Reached only by a value that is none of the enumerators; it fits nothing.
  return false;
}

namespace {

// Throws at the first fault, with a path relative to the layer such as "states[2].speed". A layer
// without states passes as long as it names no default state.
void CheckStates(const AnimatorLayer& layer) {
  // Holds views of the names inside the layer, which stays unchanged for the length of this check.
  std::set<std::string_view> names;
  for (size_t i = 0; i < layer.states.size(); ++i) {
    const AnimatorState& state = layer.states[i];
    const std::string where = "states[" + std::to_string(i) + "]";
    if (state.name.empty()) throw FieldError(where + ".name", "a state needs a name");
    // A transition's from field holds either a state name or this word, so a state of that name
    // could not be told apart from it.
    if (state.name == AnimatorTransition::kAnyState)
      throw FieldError(where + ".name", Quoted(state.name) + " is reserved for transitions from every state");
    // FindState returns the first match, so a second state of the same name could never be reached
    // by name.
    if (!names.insert(state.name).second)
      throw FieldError(where + ".name", "two states are called " + Quoted(state.name));
    // The negated comparison also rejects NaN. Zero is allowed and holds the state still.
    if (!(state.speed >= 0)) throw FieldError(where + ".speed", "a state cannot play backwards");
  }
  // An empty default is valid and means the first state.
  if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
    throw FieldError("defaultState", "the layer has no state " + Quoted(layer.defaultState));
}

// Checks that both ends of each transition exist and that something decides when it goes. Runs
// after CheckStates, so each name stands for exactly one state.
void CheckTransitions(const AnimatorLayer& layer) {
  for (size_t i = 0; i < layer.transitions.size(); ++i) {
    const AnimatorTransition& t = layer.transitions[i];
    const std::string where = "transitions[" + std::to_string(i) + "]";
    const bool fromAny = t.from == AnimatorTransition::kAnyState;
    if (!fromAny && layer.FindState(t.from) < 0)
      throw FieldError(where + ".from", "the layer has no state " + Quoted(t.from));
    if (layer.FindState(t.to) < 0) throw FieldError(where + ".to", "the layer has no state " + Quoted(t.to));
    // An exit time is measured on the state being left, and here that could be any of them.
    if (fromAny && t.hasExitTime)
      throw FieldError(where + ".hasExitTime",
                       "a transition from \"Any State\" has no state whose time it could wait for");
    // With neither an exit time nor a condition, nothing would say when to leave the state.
    if (!t.hasExitTime && t.conditions.empty())
      throw FieldError(where, "a transition without an exit time needs at least one condition");
    // Has no upper bound: 2.5 lets the transition go in the middle of the third cycle, once 2.5
    // clip lengths have played.
    if (!(t.exitTime >= 0)) throw FieldError(where + ".exitTime", "cannot be negative");
    if (!(t.duration >= 0)) throw FieldError(where + ".duration", "cannot be negative");
    // Bounded on both sides, unlike the exit time, because it is a position within one pass of the
    // destination: 0.5 in a clip of 2 s starts at 1 s.
    if (!(t.offset >= 0 && t.offset <= 1)) throw FieldError(where + ".offset", "must lie between 0 and 1");
  }
}

}  // namespace

std::string_view NameOf(AnimatorParameterType type) { return NameOf<AnimatorParameterType>(type, kParameterTypeNames); }

// The strings in these registrations are the keys used in controller files. Renaming a member is
// harmless, but changing its string breaks files that use it.
OSTRAK_REGISTER(AnimatorParameter, "AnimatorParameter") {
  type.Field("name", &AnimatorParameter::name);
  type.Field("type", &AnimatorParameter::type);
  type.Field("defaultFloat", &AnimatorParameter::defaultFloat);
  type.Field("defaultInt", &AnimatorParameter::defaultInt);
  type.Field("defaultBool", &AnimatorParameter::defaultBool);
}

OSTRAK_REGISTER(AnimatorCondition, "AnimatorCondition") {
  type.Field("parameter", &AnimatorCondition::parameter);
  type.Field("mode", &AnimatorCondition::mode);
  type.Field("threshold", &AnimatorCondition::threshold);
}

OSTRAK_REGISTER(AnimatorTransition, "AnimatorTransition") {
  type.Field("from", &AnimatorTransition::from);
  type.Field("to", &AnimatorTransition::to);
  type.Field("conditions", &AnimatorTransition::conditions);
  type.Field("hasExitTime", &AnimatorTransition::hasExitTime);
  type.Field("exitTime", &AnimatorTransition::exitTime);
  type.Field("duration", &AnimatorTransition::duration);
  type.Field("offset", &AnimatorTransition::offset);
  type.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

OSTRAK_REGISTER(AnimatorState, "AnimatorState") {
  type.Field("name", &AnimatorState::name);
  type.Field("clip", &AnimatorState::clip);
  type.Field("speed", &AnimatorState::speed);
  type.Field("loop", &AnimatorState::loop);
}

// Read and written through the codec at the end of this file, which adds the checks that plain
// field reading does not make.
OSTRAK_REGISTER(AnimatorLayer, "AnimatorLayer") {
  type.Field("name", &AnimatorLayer::name);
  type.Field("weight", &AnimatorLayer::weight);
  type.Field("defaultState", &AnimatorLayer::defaultState);
  type.Field("states", &AnimatorLayer::states);
  type.Field("transitions", &AnimatorLayer::transitions);
}

OSTRAK_REGISTER(AnimatorController, "AnimatorController") {
  type.Base<Asset>();
  type.Field("parameters", &AnimatorController::parameters);
  type.Field("layers", &AnimatorController::layers);
}

// Exact, case-sensitive comparison in file order.
int AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// With duplicate names the first parameter answers, which is what the message about duplicates in
// Problems() promises.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gathers all faults instead of stopping at the first, parameters before conditions, and leaves
// the controller usable. An empty result means that it found none.
std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  // Views into the parameter names, valid because this const method changes none of them. Empty
  // names are reported on their own and never enter the set.
  std::set<std::string_view> names;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string where = "parameters[" + std::to_string(i) + "].name: ";
    if (parameters[i].name.empty())
      problems.push_back(where + "a parameter needs a name");
    else if (!names.insert(parameters[i].name).second)
      problems.push_back(where + "two parameters are called " + Quoted(parameters[i].name) + "; the first counts");
  }
  for (size_t l = 0; l < layers.size(); ++l) {
    const auto& transitions = layers[l].transitions;
    for (size_t t = 0; t < transitions.size(); ++t) {
      const auto& conditions = transitions[t].conditions;
      for (size_t c = 0; c < conditions.size(); ++c) {
        // Full path from the controller down, for example
        // "layers[0].transitions[1].conditions[0].", to which the faulty member's name is added.
        const std::string where = "layers[" + std::to_string(l) + "].transitions[" + std::to_string(t) +
                                  "].conditions[" + std::to_string(c) + "].";
        const AnimatorCondition& condition = conditions[c];
        const int parameter = FindParameter(condition.parameter);
        // All conditions of a transition must hold, so a single one that cannot be tested blocks
        // the whole transition.
        if (parameter < 0) {
          problems.push_back(where + "parameter: the controller has no parameter " + Quoted(condition.parameter) +
                             "; the transition never goes");
        } else if (!ConditionModeFits(condition.mode, parameters[static_cast<size_t>(parameter)].type)) {
          // For example, Greater on a Trigger parameter gives "mode: Greater does not apply to the
          // Trigger parameter", followed by its name.
          problems.push_back(
              where + "mode: " + std::string(NameOf<AnimatorConditionMode>(condition.mode, kConditionModeNames)) +
              " does not apply to the " + std::string(NameOf(parameters[static_cast<size_t>(parameter)].type)) +
              " parameter " + Quoted(condition.parameter) + "; the transition never goes");
        }
      }
    }
  }
  return problems;
}

// Builds the plan once and hands the same one to every caller, so animators with the same
// controller share it. Later edits to the parameters or layers do not reach a plan that is already
// built.
std::shared_ptr<const AnimatorPlan> AnimatorController::Plan() const {
  if (!plan_) plan_ = BuildAnimatorPlan(*this);
  return plan_;
}

void JsonCodec<AnimatorParameterType>::Read(AnimatorParameterType& out, const Json& value, ReadContext&) {
  ReadNamedEnum<AnimatorParameterType>(out, value, kParameterTypeNames, "parameter type");
}
void JsonCodec<AnimatorParameterType>::Write(const AnimatorParameterType& in, Json& value, WriteContext&) {
  WriteNamedEnum<AnimatorParameterType>(in, value, kParameterTypeNames);
}

void JsonCodec<AnimatorConditionMode>::Read(AnimatorConditionMode& out, const Json& value, ReadContext&) {
  ReadNamedEnum<AnimatorConditionMode>(out, value, kConditionModeNames, "condition mode");
}
void JsonCodec<AnimatorConditionMode>::Write(const AnimatorConditionMode& in, Json& value, WriteContext&) {
  WriteNamedEnum<AnimatorConditionMode>(in, value, kConditionModeNames);
}

// Maps three JSON values to three settings: null leaves looping to the clip, true loops and false
// plays once. Numbers and strings are refused, so 0 does not pass for false.
void JsonCodec<StateLoop>::Read(StateLoop& out, const Json& value, ReadContext&) {
  if (value.is_null())
    out = StateLoop::FromClip;
  else if (value.is_boolean())
    out = value.get<bool>() ? StateLoop::Loop : StateLoop::Once;
  else
    ThrowFieldTypeError("true, false or null (as the clip says)", value);
}
void JsonCodec<StateLoop>::Write(const StateLoop& in, Json& value, WriteContext&) {
  // The exact inverse of Read: FromClip becomes null, Loop true and Once false, so the setting
  // survives being saved and loaded.
  value = in == StateLoop::FromClip ? Json(nullptr) : Json(in == StateLoop::Loop);
}

void JsonCodec<AnimatorLayer>::Read(AnimatorLayer& out, const Json& value, ReadContext& context) {
  if (!value.is_object()) ThrowFieldTypeError("an object", value);
  // Filled and checked as a local first, so when a field or a check throws, the caller's layer
  // keeps its old contents.
  AnimatorLayer layer;
  ReadRecordFields(AnimatorLayer::StaticType(), &layer, value, context);
  CheckStates(layer);
  CheckTransitions(layer);
  out = std::move(layer);
}
// Makes no checks of its own, so a layer put together in code can be written even if Read would
// then refuse it.
void JsonCodec<AnimatorLayer>::Write(const AnimatorLayer& in, Json& value, WriteContext& context) {
  value = Json::object();
  WriteRecordFields(AnimatorLayer::StaticType(), &in, value, context);
}

}  // namespace engine
