// Utils: time stamps, date texts, durations, Base64 and list helpers.
#include <gtest/gtest.h>

#include <vector>

#include "sdk/Utils.h"

namespace services_test {
namespace {

using Ostrak::DateTime;
using Ostrak::Utils;

TEST(UtilsTextTest, TimeStringsShowMinutesBelowAnHourAndHoursAbove) {
  struct Case {
    double seconds;
    const char* expected;
  };
  // Fractions are cut off, not rounded, so 61.9 shows 1:01. The leading unit is not padded, and
  // hours do not roll over into days: 90061 is 25 * 3600 + 60 + 1 and shows 25:01:01.
  for (const Case& c : {Case{59, "0:59"}, Case{0, "0:00"}, Case{61.9, "1:01"}, Case{3599, "59:59"},
                        Case{3600, "1:00:00"}, Case{3661, "1:01:01"}, Case{90061, "25:01:01"}})
    EXPECT_EQ(Utils::GetTimeString(c.seconds), c.expected) << c.seconds;
}

TEST(UtilsTextTest, TwoDigitsPadWithAZero) {
  EXPECT_EQ(Utils::getTwoDigits(7), "07");
  EXPECT_EQ(Utils::getTwoDigits(42), "42");
  // Two digits is a minimum width, so a longer number keeps all its digits.
  EXPECT_EQ(Utils::getTwoDigits(123), "123");
}

TEST(UtilsTextTest, DatesRoundTripThroughTheirTexts) {
  // The half second has no place in the text form, so the parsed date below matches the text but
  // not the original moment to the fraction.
  const DateTime moment = Utils::ConvertTimestampToDateTime(1700000000.5);  // 2023-11-14 22:13:20.5 UTC
  EXPECT_EQ(Utils::ConvertDateTimeToString(moment), "11/14/2023 22:13:20");
  EXPECT_EQ(Utils::ConvertDateTimeToShortDateString(moment), "11/14/2023");
  DateTime parsed;
  ASSERT_TRUE(Utils::TryParseDateTimeExact("11/14/2023 22:13:20", parsed));
  EXPECT_EQ(Utils::ConvertDateTimeToString(parsed), "11/14/2023 22:13:20");
  // 2024 is a leap year, so this day exists. A date without a time parses as midnight.
  ASSERT_TRUE(Utils::TryParseShortDateString("02/29/2024", parsed));
  EXPECT_EQ(Utils::ConvertDateTimeToString(parsed), "02/29/2024 00:00:00");
  EXPECT_EQ(Utils::ConvertDateTimeToString(Utils::ConvertTimestampToDateTime(0)), "01/01/1970 00:00:00");
}

TEST(UtilsTextTest, OnlyTheExactFormOfARealDateParses) {
  DateTime parsed;
  // The form is strict about digit count, separators, missing seconds and trailing blanks, and the
  // values must exist in the calendar: 2023 has no 29 February, and 24:00:00 is not accepted as a
  // time.
  for (const char* text : {"2/29/2023 00:00:00", "02/29/2023 00:00:00", "13/01/2023 00:00:00", "01/01/2023 24:00:00",
                           "01/01/2023 00:00", "01/01/2023 00:00:00 ", "01-01-2023 00:00:00", ""})
    EXPECT_FALSE(Utils::TryParseDateTimeExact(text, parsed)) << text;
  // The short form likewise refuses single digits, a two-digit year and a time after the date.
  for (const char* text : {"1/1/2023", "02/30/2023", "01/01/2023 00:00:00", "01/01/23"})
    EXPECT_FALSE(Utils::TryParseShortDateString(text, parsed)) << text;
}

TEST(UtilsTextTest, TimeStampIsMillisecondsSinceTheEpoch) {
  // The two readings bracket the call in the same truncated unit, so no tolerance is needed as
  // long as the system clock is not set back in between.
  const auto before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const std::int64_t stamp = Utils::GetTimeStamp();
  const auto after =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
}

TEST(UtilsTextTest, Base64DecodesPaddedTextAndRefusesTheRest) {
  EXPECT_EQ(Utils::DecodeBase64("aHR0cDovLzEyNy4wLjAuMTo4MDgwLw=="), "http://127.0.0.1:8080/");
  EXPECT_EQ(Utils::DecodeBase64("YQ=="), "a");
  EXPECT_EQ(Utils::DecodeBase64("YWI="), "ab");
  EXPECT_EQ(Utils::DecodeBase64("YWJj"), "abc");
  EXPECT_EQ(Utils::DecodeBase64(""), "");
  // Refused text gives an empty string, the same result as empty input, so a caller cannot tell
  // the two apart.
  EXPECT_EQ(Utils::DecodeBase64("not base64!"), "");
}

TEST(UtilsTextTest, SwapExchangesTwoElements) {
  std::vector<int> list{1, 2, 3};
  Utils::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  // Comparing addresses proves that the helper hands back the caller's own list and not a copy.
  EXPECT_EQ(&Utils::SwapIList(list, 0, 1), &list);
  EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
  // Index 3 is one past the end of a three-element list, so indexes have to be checked before use.
  EXPECT_THROW(Utils::Swap(list, 0, 3), std::out_of_range);
}

TEST(UtilsTextTest, RandomExcludesTheUpperBound) {
  // Random results can only be sampled. If 6 were wrongly included as a fourth equally likely
  // value, 200 draws would almost certainly hit it.
  for (int i = 0; i < 200; ++i) {
    const int value = Utils::Random(3, 6);
    EXPECT_GE(value, 3);
    EXPECT_LT(value, 6);
  }
}

}  // namespace
}  // namespace services_test
