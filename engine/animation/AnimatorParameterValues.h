#pragma once
// The live values of a controller's parameters on one animator. A trigger stays set until a
// transition that tests it is taken, or until it is reset.
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct PlannedCondition;

class AnimatorParameterValues {
 public:
  void Reset(const std::vector<AnimatorParameter>* definitions);

  // Index of the parameter, -1 when the controller has none of that name.
  int Find(std::string_view name) const;
  AnimatorParameterType TypeOf(int index) const;

  double Get(int index) const { return values_[static_cast<size_t>(index)]; }
  void Set(int index, double value) { values_[static_cast<size_t>(index)] = value; }

  bool Holds(const std::vector<PlannedCondition>& conditions) const;
  // The transition with these conditions is taken: its triggers are used up.
  void ConsumeTriggers(const std::vector<PlannedCondition>& conditions);

 private:
  bool Holds(const PlannedCondition& condition) const;

  const std::vector<AnimatorParameter>* definitions_ = nullptr;
  // Bools and triggers as 0 or 1; doubles hold every 32-bit integer exactly.
  std::vector<double> values_;
};

}  // namespace engine
