/*
 * Checks the development server's command line on two levels. Some tests start the real program
 * and look at its exit code and output, while the password test calls the parser in-process, which
 * makes many combinations cheap to try. The last test starts and stops the server repeatedly to
 * catch a stop that arrives during start-up. The password test changes the process environment, so
 * it clears the variable before and after use.
 */
#include "server/DevServerProcess.h"
#include "server/src/Options.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(DevServerCommandLine, HelpAndBadArgumentsEndWithoutListening) {
  const CommandOutcome help = RunDevServerToExit({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.standardOutput.find("--port P --data DIR"), std::string::npos) << help.standardOutput;

  // In order: no port, no data folder, a port above 65535, a port that is no number, an empty
  // token, an unknown flag and a flag without its value. Port 0 by itself is valid; the second
  // line fails for the missing folder.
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
    // Exit code 2 marks a usage error, apart from the 0 that --help gives.
    EXPECT_EQ(outcome.exitCode, 2) << testing::PrintToString(arguments);
    EXPECT_EQ(outcome.standardOutput.find("listening on"), std::string::npos);
  }
}

namespace {

// Puts the program name and the required flags in front, so that a test names only the flags it is
// about. The pointers are taken after the insertion, which may move the strings, and they die with
// this call, so the parsed result must not keep them.
ostrak::devserver::ParsedCommandLine ParseServerArguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"ostrak-devserver", "--port", "0", "--data", "/tmp/unused"});
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return ostrak::devserver::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(DevServerCommandLine, TheOperatorPasswordComesFromTheFlagTheFileOrTheEnvironmentAndIsNeverEmpty) {
  testing_support::TempFolder folder;
  // The line ending is there on purpose: it has to be stripped, or a password file saved by an
  // editor would not match what the operator types.
  const auto file = folder.Write("password", "from the file\r\n");
  const auto emptyFile = folder.Write("empty", "\n");
  // A value inherited from the shell that runs the tests would otherwise decide the first case.
  unsetenv(ostrak::devserver::OPERATOR_PASSWORD_VARIABLE);

  EXPECT_EQ(ParseServerArguments({}).options->operatorPassword, "") << "none: the backend's token opens the dashboard";
  EXPECT_EQ(ParseServerArguments({"--operator-password", "on the line"}).options->operatorPassword, "on the line");
  EXPECT_EQ(ParseServerArguments({"--operator-password-file", file.string()}).options->operatorPassword,
            "from the file");
  setenv(ostrak::devserver::OPERATOR_PASSWORD_VARIABLE, "from the environment", 1);
  EXPECT_EQ(ParseServerArguments({}).options->operatorPassword, "from the environment");
  // The variable is still set here, so this shows that the flag wins over the environment.
  EXPECT_EQ(ParseServerArguments({"--operator-password", "flag first"}).options->operatorPassword, "flag first");
  setenv(ostrak::devserver::OPERATOR_PASSWORD_VARIABLE, "", 1);
  // An empty variable counts as not set, whereas an empty flag or file is refused below.
  EXPECT_EQ(ParseServerArguments({}).options->operatorPassword, "");
  unsetenv(ostrak::devserver::OPERATOR_PASSWORD_VARIABLE);

  // The file holding just a newline is refused because nothing remains after stripping. Giving
  // both the flag and the file is refused too, so neither silently wins.
  const std::vector<std::vector<std::string>> refused = {
      {"--operator-password", ""},
      {"--operator-password-file", emptyFile.string()},
      {"--operator-password-file", (folder.path() / "missing").string()},
      {"--operator-password", "a", "--operator-password-file", file.string()},
      {"--operator-password"},
  };
  for (const auto& arguments : refused) {
    const auto parsed = ParseServerArguments(arguments);
    EXPECT_FALSE(parsed.options) << testing::PrintToString(arguments);
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_EQ(parsed.error.find("from the file"), std::string::npos) << "no password in a message";
  }
}

// A test that restarts the backend with other settings stops it a moment after it started, perhaps
// before it listens; the stop must still end it, every time.
TEST(DevServerCommandLine, AStopRightAfterStartUpEndsTheServer) {
  testing_support::TempFolder folder;
  const auto content = folder.path() / "content";
  // The server works on a copy, so the content in the build folder, which other tests may use, is
  // left alone.
  std::filesystem::copy(std::filesystem::path(OSTRAK_BINARY_DIR) / "server-content", content,
                        std::filesystem::copy_options::recursive);
  // Whether the stop comes before or after listening starts depends on timing, so one round proves
  // little. The rounds share a data folder, so the later ones also start on what an earlier stop
  // left behind.
  for (int round = 0; round < 40; ++round) {
    DevServerProcess server(folder.path() / "data", content);
    ASSERT_EQ(server.Stop(), 0) << "round " << round;
  }
}
