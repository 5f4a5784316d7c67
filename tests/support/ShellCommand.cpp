/*
 * Runs a command through the shell, gathers its output until the pipe closes, then collects its
 * exit status.
 */
#include "support/ShellCommand.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testing_support {

CommandOutcome RunShellCommand(const std::string& command) {
  CommandOutcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code and gives -1.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace testing_support
