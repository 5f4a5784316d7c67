#include "server/src/Options.h"

#include "server/src/BuildSettings.h"

#include <charconv>
#include <string_view>

namespace ostrak::devserver {
namespace {

constexpr int MAX_PORT = 65535;

std::optional<int> ParsePort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > MAX_PORT) {
    return std::nullopt;
  }
  return port;
}

ParsedCommandLine Failure(std::string message) {
  ParsedCommandLine parsed;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]) {
  ServerOptions options;
  options.token = std::string(build_settings::DEFAULT_TOKEN);
  options.contentDir = std::string(build_settings::DEFAULT_CONTENT_DIR);

  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      ParsedCommandLine parsed;
      parsed.helpRequested = true;
      return parsed;
    }
    if (flag != "--port" && flag != "--data" && flag != "--token" && flag != "--content" && flag != "--bind") {
      return Failure("unknown option " + std::string(flag));
    }
    if (i + 1 >= argc) {
      return Failure(std::string(flag) + " needs a value");
    }
    const std::string value = argv[++i];
    if (flag == "--port") {
      const auto port = ParsePort(value);
      if (!port) {
        return Failure("--port needs a number from 0 to 65535, not " + value);
      }
      options.port = *port;
    } else if (flag == "--data") {
      options.dataDir = value;
    } else if (flag == "--token") {
      options.token = value;
    } else if (flag == "--content") {
      options.contentDir = value;
    } else {
      options.bindAddress = value;
    }
  }

  if (options.port < 0) {
    return Failure("--port is required");
  }
  if (options.dataDir.empty()) {
    return Failure("--data is required");
  }
  if (options.token.empty()) {
    // An empty token would let every request through the token check.
    return Failure("--token must not be empty");
  }
  if (options.bindAddress.empty()) {
    return Failure("--bind must not be empty");
  }
  ParsedCommandLine parsed;
  parsed.options = std::move(options);
  return parsed;
}

std::string UsageText(const std::string& programName) {
  return "Usage: " + programName +
         " --port P --data DIR [--token T] [--content DIR] [--bind ADDRESS]\n"
         "\n"
         "Development backend of Ostrak Puzzles: identity, configuration, version check, event\n"
         "tracking, cross-promotion and push registration on one HTTP port.\n"
         "\n"
         "  --port P        port to listen on; 0 picks a free one. The first line on stdout is\n"
         "                  \"listening on ADDRESS:PORT\" once the server accepts requests.\n"
         "  --data DIR      folder of the SQLite database (created when missing)\n"
         "  --token T       expected \"Ostrak-Token\" header (default: the game's GameInfo token)\n"
         "  --content DIR   folder of configuration documents and promotion pictures\n"
         "                  (default: " +
         std::string(build_settings::DEFAULT_CONTENT_DIR) +
         ")\n"
         "  --bind ADDRESS  address to listen on (default: 127.0.0.1)\n"
         "  --help          show this text\n";
}

}  // namespace ostrak::devserver
