// The dashboard's time range: days in UTC, both ends included, and the secret comparison its
// sign-in relies on.
#include "server/src/DayRange.h"
#include "server/src/RequestBody.h"
#include "server/src/SecretCompare.h"

#include <gtest/gtest.h>

namespace {

using ostrak::devserver::DayRange;
using ostrak::devserver::DayStartMs;

// Days are counted from 1970-01-01: 2027-01-01 is day 20819, and 20819 * 86400000 gives
// 1798761600000. Earlier days are negative.
TEST(DayStart, IsMidnightUtcOfAnExistingDay) {
  EXPECT_EQ(DayStartMs("1970-01-01"), 0);
  EXPECT_EQ(DayStartMs("2027-01-01"), 1798761600000LL);
  EXPECT_EQ(DayStartMs("2024-02-29"), 1709164800000LL);
  EXPECT_EQ(DayStartMs("1969-12-31"), -86400000LL);
  // Covers days that do not exist, missing zeros, other separators and trailing text. "2027-01-+1"
  // has the right length, but a lenient number parser would read its day as 1.
  for (const char* wrong : {"2023-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-1-01", "27-01-01",
                            "2027/01/01", "2027-01-01T00", "", "abcd-ef-gh", "2027-01-+1"}) {
    EXPECT_FALSE(DayStartMs(wrong)) << wrong;
  }
}

TEST(DayRangeOf, IncludesBothDaysAndRefusesWhatIsNoRange) {
  const auto range = DayRange("2027-01-01", "2027-01-02");
  EXPECT_EQ(range.fromMs, 1798761600000LL);
  // The end is the first millisecond of 2027-01-03, two days after the start.
  EXPECT_EQ(range.toMs, 1798761600000LL + 2 * 86400000LL) << "the end day is included whole";
  EXPECT_EQ(DayRange("2027-01-05", "2027-01-05").toMs - DayRange("2027-01-05", "2027-01-05").fromMs, 86400000LL);
  // An empty text leaves that side open, while any other text that is no day throws.
  const auto open = DayRange("", "");
  EXPECT_LT(open.fromMs, 0);
  EXPECT_GT(open.toMs, 1798761600000LL * 1000);

  EXPECT_THROW(DayRange("2027-01-02", "2027-01-01"), ostrak::devserver::BadRequest);
  EXPECT_THROW(DayRange("yesterday", ""), ostrak::devserver::BadRequest);
  EXPECT_THROW(DayRange("", "2027-02-30"), ostrak::devserver::BadRequest);
}

TEST(SecretComparison, MatchesOnlyTheWholeSecret) {
  using ostrak::devserver::SecretMatches;
  EXPECT_TRUE(SecretMatches("s3cret", "s3cret"));
  // These catch a comparison that stops at the shorter text, ignores case or starts over at the
  // secret's end.
  for (const char* wrong : {"", "s3cre", "s3crets", "S3cret", "s3cres", "s3crets3cret"}) {
    EXPECT_FALSE(SecretMatches(wrong, "s3cret")) << wrong;
  }
  EXPECT_FALSE(SecretMatches("", "")) << "an empty secret protects nothing, so it lets nothing through";
}

}  // namespace
