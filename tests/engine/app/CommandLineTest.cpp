// The command line: flags and their values reach the options, and a bad command line is refused
// with a reason that names the flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace {

// Takes the list by value, so the insertion below changes only this copy and the case tables stay
// as written.
engine::Expected<engine::CommandLine> ParseArguments(std::vector<const char*> arguments) {
  // Parse gets the layout main gets, with the program's name in slot 0: an empty list still
  // arrives as a count of 1.
  arguments.insert(arguments.begin(), "ostrak-puzzles");
  return engine::CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineParse, FlagsAndTheirValuesReachTheOptions) {
  // The seed is 2^64 - 1, the largest uint64_t, so parsing it through a signed or floating-point
  // type would not give it back.
  const auto parsed = ParseArguments({"--headless", "--seed", "18446744073709551615", "--frames", "600", "--seconds",
                                      "2.5", "--input-script", "old.jsonl", "--record", "new.jsonl", "--autoplay"});
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_TRUE(parsed->headless);
  EXPECT_EQ(parsed->seed, UINT64_MAX);
  EXPECT_EQ(parsed->frames, 600u);
  // Exact comparison works because 2.5 has an exact binary form.
  EXPECT_EQ(parsed->seconds, 2.5);
  EXPECT_EQ(parsed->inputScript, "old.jsonl");
  EXPECT_EQ(parsed->recordFile, "new.jsonl");
  EXPECT_TRUE(parsed->autoplay);
  EXPECT_FALSE(parsed->offline);

  const auto none = ParseArguments({});
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(none->seed);
  EXPECT_TRUE(none->recordFile.empty());
}

TEST(CommandLineParse, BadCommandLinesAreRefusedWithTheReason) {
  struct Case {
    std::vector<const char*> arguments;
    // Matched as a substring, so a row may leave out the tail of the message, as the --frames row
    // does with the quoted value.
    const char* reason;
  } const cases[] = {
      {{"--no-such-flag"}, "unknown flag --no-such-flag"},
      {{"--headless", "--record"}, "--record needs a value FILE"},
      {{"--record", ""}, "bad value for --record: \"\""},
      {{"--seed", "-1"}, "bad value for --seed: \"-1\""},
      {{"--frames", "12x"}, "bad value for --frames"},
      {{"--seconds", "-2"}, "bad value for --seconds"},
      {{"--screenshot", "shot.png"}, "--screenshot needs --at-frame N"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseArguments(c.arguments);
    // An accepted command line has no error to read, so the test ends here, naming the row by its
    // reason.
    ASSERT_FALSE(parsed) << c.reason;
    EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << parsed.error();
  }
}

}  // namespace
