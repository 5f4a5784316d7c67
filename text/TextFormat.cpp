/*
 * Fills numbered placeholders in a text and writes floats with a chosen decimal separator, which
 * DeviceDecimalSeparator can supply from the user's locale.
 */
#include "text/TextFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <vector>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> values(arguments);
  std::string result;
  result.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // A doubled brace stands for one literal brace, so "{{0}}" comes out as "{0}" and is not
    // filled in.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      result.push_back(c);
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i + 1);
      const std::string_view digits =
          close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
      size_t index = 0;
      // At most four digits count as a number, which keeps an accepted index at 9999 or below.
      bool number = !digits.empty() && digits.size() <= 4;
      for (const char d : digits) {
        number = number && d >= '0' && d <= '9';
        index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (number && index < values.size()) {
        result.append(values[index]);
        i = close + 1;
        continue;
      }
    }
    // A placeholder that cannot be filled stays as written: with two arguments, "{5}" is copied
    // through character by character.
    result.push_back(c);
    ++i;
  }
  return result;
}

std::string FormatGeneralNumber(float value, std::string_view decimalSeparator) {
  char buffer[64];
  // The C locale's point, whatever the process locale, so the separator is ours to choose.
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  locale_t previous = c ? uselocale(c) : static_cast<locale_t>(0);
  // Seven significant digits: 0.1f prints as "0.1" and 10000000 as "1e+07".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  if (c) {
    // The thread must leave this locale before it is freed.
    uselocale(previous);
    freelocale(c);
  }
  std::string text(buffer);
  if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}

std::string DeviceDecimalSeparator() {
  // An empty name makes newlocale read LC_ALL, LC_NUMERIC and LANG, as a program's setlocale would.
  locale_t device = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (!device) return ".";
  // Copied into a string first, because the returned pointer may not survive freelocale.
  std::string separator = nl_langinfo_l(RADIXCHAR, device);
  freelocale(device);
  return separator.empty() ? "." : separator;
}
