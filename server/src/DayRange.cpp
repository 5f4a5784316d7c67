/*
 * Turns two day texts into one span of UTC milliseconds. DayRange sends each side that is given
 * through RequireDay to DayStartMs, which checks the text and counts its days since 1970. A bad
 * day is nullopt in DayStartMs and becomes a BadRequest in RequireDay.
 */
#include "server/src/DayRange.h"

#include "server/src/RequestBody.h"

#include <charconv>
#include <string>

namespace ostrak::devserver {
namespace {

constexpr std::int64_t MS_PER_DAY = 24LL * 60 * 60 * 1000;

std::optional<int> DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
  int value = 0;
  const char* first = text.data() + start;
  const auto [end, error] = std::from_chars(first, first + count, value);
  if (error != std::errc() || end != first + count) {
    return std::nullopt;
  }
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days from 1970-01-01 to the civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before, so the leap day ends the
  // shifted year and March 1st is day 0.
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1970-01-01 has era 4, yearOfEra 369 and dayOfEra 135080: 584388 + 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::int64_t RequireDay(std::string_view day, const char* which) {
  const auto start = DayStartMs(day);
  if (!start) {
    throw BadRequest(std::string(which) + " must be a day written YYYY-MM-DD, not \"" + std::string(day) + "\"");
  }
  return *start;
}

}  // namespace

std::optional<std::int64_t> DayStartMs(std::string_view day) {
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') {
    return std::nullopt;
  }
  const auto year = DigitsAt(day, 0, 4);
  const auto month = DigitsAt(day, 5, 2);
  const auto dayOfMonth = DigitsAt(day, 8, 2);
  // The month must be checked before DaysInMonth, which uses it as an index.
  if (!year || !month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 ||
      *dayOfMonth > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return DaysFromCivil(*year, *month, *dayOfMonth) * MS_PER_DAY;
}

TimeRange DayRange(std::string_view from, std::string_view to) {
  TimeRange range;
  if (!from.empty()) {
    range.fromMs = RequireDay(from, "from");
  }
  if (!to.empty()) {
    // The end is exclusive, so the last day counts in full: the same day on both sides gives 24
    // hours.
    range.toMs = RequireDay(to, "to") + MS_PER_DAY;
  }
  if (range.toMs <= range.fromMs) {
    throw BadRequest("the range ends before it starts");
  }
  return range;
}

}  // namespace ostrak::devserver
