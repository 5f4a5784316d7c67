#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ostrak::devserver {

struct ServerOptions {
  int port = -1;  // 0 lets the system pick a free port
  std::filesystem::path dataDir;
  std::string token;
  std::filesystem::path contentDir;
  std::string bindAddress = "127.0.0.1";
  // The dashboard's sign-in secret; empty when none was given, and the backend's token serves.
  std::string operatorPassword;
  // The build's BuildSettings.json: its scenes are the levels a configuration may name.
  std::filesystem::path buildSettingsFile;
};

// Where the operator password may come from besides the command line, which every local user can
// read in the process list.
inline constexpr const char* OPERATOR_PASSWORD_VARIABLE = "OSTRAK_OPERATOR_PASSWORD";

// What the command line asked for: options to run with, the help text, or an error to report.
struct ParsedCommandLine {
  std::optional<ServerOptions> options;
  bool helpRequested = false;
  std::string error;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]);

std::string UsageText(const std::string& programName);

}  // namespace ostrak::devserver
