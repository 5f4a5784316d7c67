#pragma once
// A localized question with two numbers in it: the identifier's text is a format whose {0} is the
// result and {1} the number of steps, written as the player's device writes numbers.
#include "text/AutoLoadLocalization.h"

class CalculatorQuestionLocalization : public AutoLoadLocalization {
  OSTRAK_OBJECT(CalculatorQuestionLocalization)

 public:
  float result = 1;
  float steps = 2;

 protected:
  std::string LocalizedText() const override;
};
