/*
 * Keeps a controller's live parameter values as one list of doubles that runs parallel to the
 * definitions given to Reset, so a position found by name once serves for every later read and
 * write. Conditions carry that position and are tested against the stored number. Taking a
 * transition then clears the triggers its conditions name.
 */
#include "engine/animation/AnimatorParameterValues.h"

#include <cmath>

#include "engine/animation/AnimatorPlan.h"

namespace engine {

// Keeps the pointer, not a copy: the definitions must outlive this object's use of them and keep
// their order. With null, the values are emptied and Find answers -1 for every name.
void AnimatorParameterValues::Reset(const std::vector<AnimatorParameter>* definitions) {
  definitions_ = definitions;
  values_.clear();
  if (!definitions) return;
  for (const AnimatorParameter& parameter : *definitions) {
    switch (parameter.type) {
      case AnimatorParameterType::Float:
        values_.push_back(parameter.defaultFloat);
        break;
      case AnimatorParameterType::Int:
        values_.push_back(parameter.defaultInt);
        break;
      case AnimatorParameterType::Bool:
        values_.push_back(parameter.defaultBool ? 1 : 0);
        break;
      case AnimatorParameterType::Trigger:
        // A trigger starts unset whatever defaults its definition carries.
        values_.push_back(0);
        break;
    }
  }
}

int AnimatorParameterValues::Find(std::string_view name) const {
  if (!definitions_) return -1;
  for (size_t i = 0; i < definitions_->size(); ++i)
    if ((*definitions_)[i].name == name) return static_cast<int>(i);
  return -1;
}

// The index is not checked, so a -1 from Find must be caught by the caller first.
AnimatorParameterType AnimatorParameterValues::TypeOf(int index) const {
  return (*definitions_)[static_cast<size_t>(index)].type;
}

bool AnimatorParameterValues::Holds(const PlannedCondition& condition) const {
  if (condition.parameter < 0) return false;
  const double value = Get(condition.parameter);
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value != 0;
    case AnimatorConditionMode::IfNot:
      return value == 0;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      // The threshold is a float, so it is rounded to the nearest whole number before the exact
      // comparison: 2.9999 tests for 3. The value itself is not rounded, so a value of 2.5 equals
      // no threshold.
      return value == static_cast<double>(std::lround(condition.threshold));
    case AnimatorConditionMode::NotEqual:
      return value != static_cast<double>(std::lround(condition.threshold));
  }
  return false;
}

// All conditions must hold; an empty list holds at once.
bool AnimatorParameterValues::Holds(const std::vector<PlannedCondition>& conditions) const {
  for (const PlannedCondition& condition : conditions)
    if (!Holds(condition)) return false;
  return true;
}

void AnimatorParameterValues::ConsumeTriggers(const std::vector<PlannedCondition>& conditions) {
  // Bools and numbers that were tested keep their values; only triggers go back to 0.
  for (const PlannedCondition& condition : conditions)
    if (condition.parameter >= 0 && condition.type == AnimatorParameterType::Trigger) Set(condition.parameter, 0);
}

}  // namespace engine
