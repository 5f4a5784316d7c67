/*
 * Overrides only the wording step of AutoLoadLocalization, whose Refresh then writes the filled-in
 * text to the widget.
 */
#include "text/CalculatorQuestionLocalization.h"

#include "engine/core/TypeRegistration.h"
#include "text/Localization.h"
#include "text/TextFormat.h"

OSTRAK_REGISTER(CalculatorQuestionLocalization, "CalculatorQuestionLocalization") {
  type.Base<AutoLoadLocalization>();
  type.Field("result", &CalculatorQuestionLocalization::result);
  type.Field("steps", &CalculatorQuestionLocalization::steps);
}

std::string CalculatorQuestionLocalization::LocalizedText() const {
  const std::string separator = DeviceDecimalSeparator();
  // With a "," separator, result 2.5 and steps 3, the text "{0} in {1}" becomes "2,5 in 3".
  return FormatText(Localization::GetTextWithID(String_ID),
                    {FormatGeneralNumber(result, separator), FormatGeneralNumber(steps, separator)});
}
