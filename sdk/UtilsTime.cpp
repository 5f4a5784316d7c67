// Utils: time stamps, date texts and durations.
#include <cmath>
#include <cstdio>

#include "engine/core/Routine.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at text[position]; advances position.
bool ReadDigits(std::string_view text, size_t& position, size_t count, int& value) {
  // The length is checked before anything is read, and position moves only on success. A failure
  // may leave value half built: "1x" with count 2 stops with value 1, so callers must test the
  // result first.
  if (position + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[position + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  position += count;
  return true;
}

bool ReadLiteral(std::string_view text, size_t& position, char literal) {
  if (position >= text.size() || text[position] != literal) return false;
  ++position;
  return true;
}

// "MM/dd/yyyy" at the start of text; the day must exist.
bool ReadDate(std::string_view text, size_t& position, sys_days& day) {
  int month = 0, dayOfMonth = 0, year = 0;
  if (!ReadDigits(text, position, 2, month) || !ReadLiteral(text, position, '/') ||
      !ReadDigits(text, position, 2, dayOfMonth) || !ReadLiteral(text, position, '/') ||
      !ReadDigits(text, position, 4, year))
    return false;
  // Building the date checks nothing, so 02/30/2024 or month 13 gets this far; ok() refuses it
  // before the conversion to a day count, which needs a real date.
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(dayOfMonth))};
  if (!date.ok()) return false;
  day = sys_days(date);
  return true;
}

std::string FormatDate(DateTime dateTime) {
  // floor rounds towards the past, where a plain cast would round towards zero: one millisecond
  // before 1970 belongs to 12/31/1969, not 01/01/1970.
  const year_month_day date{floor<days>(dateTime)};
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

}  // namespace

engine::Routine Utils::DelayRun(float timer, std::function<void()> callback) {
  // The callback is owned by the routine, so it survives the wait. An empty one is allowed; the
  // routine then just ends.
  co_await engine::WaitForSeconds(timer);
  if (callback) callback();
}

std::int64_t Utils::GetTimeStamp() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Utils::ConvertTimestampToDateTime(double timestamp) {
  // The argument is in seconds, unlike the milliseconds GetTimeStamp returns: 1.5 becomes 1500 ms.
  // The product is rounded to the nearest millisecond.
  return DateTime(milliseconds(std::llround(timestamp * 1000.0)));
}

std::string Utils::ConvertDateTimeToString(DateTime dateTime) {
  // Subtracting the floored day leaves a time from 0 up to just under 24 hours, also before 1970.
  // Milliseconds are dropped: 3,725,999 ms gives 3725 s, printed as 01:02:05.
  const auto timeOfDay = dateTime - floor<days>(dateTime);
  const auto totalSeconds = duration_cast<seconds>(timeOfDay).count();
  char text[16];
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(totalSeconds / 3600),
                static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60));
  return FormatDate(dateTime) + text;
}

bool Utils::TryParseDateTimeExact(std::string_view text, DateTime& dateTime) {
  size_t position = 0;
  sys_days day;
  int hour = 0, minute = 0, second = 0;
  // The parts are read strictly left to right, each reader moving position on for the next. The
  // final comparison refuses trailing text, and a missing part fails in its own reader.
  if (!ReadDate(text, position, day) || !ReadLiteral(text, position, ' ') || !ReadDigits(text, position, 2, hour) ||
      !ReadLiteral(text, position, ':') || !ReadDigits(text, position, 2, minute) ||
      !ReadLiteral(text, position, ':') || !ReadDigits(text, position, 2, second) || position != text.size())
    return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  // The output is written only here, after every check, so a failed parse leaves the caller's
  // value as it was.
  dateTime = DateTime(day) + hours(hour) + minutes(minute) + seconds(second);
  return true;
}

std::string Utils::ConvertDateTimeToShortDateString(DateTime dateTime) { return FormatDate(dateTime); }

bool Utils::TryParseShortDateString(std::string_view text, DateTime& dateTime) {
  size_t position = 0;
  sys_days day;
  if (!ReadDate(text, position, day) || position != text.size()) return false;
  dateTime = DateTime(day);
  return true;
}

std::string Utils::GetTimeString(double totalSeconds) {
  const auto whole = static_cast<long long>(std::trunc(totalSeconds));
  char text[32];
  // Fractions are cut, not rounded, so 3599.9 stays in this branch as 59:59 and does not become an
  // hour. 125 gives 2:05 here; 3725 gives 1:02:05 below.
  if (totalSeconds < 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60 % 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  }
  return text;
}

std::string Utils::getTwoDigits(int value) {
  char text[16];
  // The width is a minimum: 7 becomes "07", while 123 keeps its three digits.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace Ostrak
