#pragma once
// Filling the placeholders of localized formats ("LEVEL {0}") and writing numbers the way the
// player's device writes them.
#include <initializer_list>
#include <string>
#include <string_view>

// Replaces each "{n}" with the n-th argument; "{{" and "}}" stand for single braces. A placeholder
// whose number has no argument, or that is not a plain number, is kept as it stands, so a
// translation with a typo still shows something readable.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

// A number in its general form with up to seven significant digits: 1 as "1", 0.5 as "0.5",
// with the given decimal separator.
std::string FormatGeneralNumber(float value, std::string_view decimalSeparator);
// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), "." when it names none
// or one this machine does not have.
std::string DeviceDecimalSeparator();
