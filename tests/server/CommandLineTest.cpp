#include "server/DevServerProcess.h"

#include <gtest/gtest.h>

TEST(DevServerCommandLine, HelpAndBadArgumentsEndWithoutListening) {
  const CommandOutcome help = RunDevServerToExit({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.standardOutput.find("--port P --data DIR"), std::string::npos) << help.standardOutput;

  const std::vector<std::vector<std::string>> badCommandLines = {
      {"--data", "/tmp/unused"},
      {"--port", "0"},
      {"--port", "70000", "--data", "/tmp/unused"},
      {"--port", "eighty", "--data", "/tmp/unused"},
      {"--port", "0", "--data", "/tmp/unused", "--token", ""},
      {"--port", "0", "--data", "/tmp/unused", "--verbose"},
      {"--port", "0", "--data"},
  };
  for (const auto& arguments : badCommandLines) {
    const CommandOutcome outcome = RunDevServerToExit(arguments);
    EXPECT_EQ(outcome.exitCode, 2) << testing::PrintToString(arguments);
    EXPECT_EQ(outcome.standardOutput.find("listening on"), std::string::npos);
  }
}
