#pragma once
// Runs a shell command to its end, for tests of the game's executable and of the scripts.
#include <string>

namespace testing_support {

struct CommandOutcome {
  int exitCode = -1;   // -1 when the command could not start or did not exit by itself
  std::string output;  // stdout and stderr together
};

CommandOutcome RunShellCommand(const std::string& command);

}  // namespace testing_support
