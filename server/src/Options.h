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
};

// What the command line asked for: options to run with, the help text, or an error to report.
struct ParsedCommandLine {
  std::optional<ServerOptions> options;
  bool helpRequested = false;
  std::string error;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]);

std::string UsageText(const std::string& programName);

}  // namespace ostrak::devserver
