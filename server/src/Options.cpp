/*
 * Turns the command line into options to run with, a request for help or an error message.
 * ParseCommandLine starts from the built-in defaults, walks the arguments from left to right and
 * ends at the first problem. What depends on the whole line, such as the required flags and the
 * password from the environment, is settled after the loop. A repeated flag overrides the earlier
 * value, except for the operator password.
 */
#include "server/src/Options.h"

#include "server/src/BuildSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace ostrak::devserver {
namespace {

constexpr int MAX_PORT = 65535;

// The whole text must be a number: "80x" and an empty text are refused, and so is 70000 by its
// range. 0 passes, as it asks for a free port.
std::optional<int> ParsePort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > MAX_PORT) {
    return std::nullopt;
  }
  return port;
}

// Leaves options empty, which tells an error from a result to run with.
ParsedCommandLine Failure(std::string message) {
  ParsedCommandLine parsed;
  parsed.error = std::move(message);
  return parsed;
}

// Each flag here needs its own branch in ParseCommandLine, or its value ends up as the bind
// address. Keep the array size exact: a spare slot would be an empty text, which an empty argument
// would match.
constexpr std::array<std::string_view, 8> VALUE_FLAGS = {
    "--port",          "--data", "--token", "--content", "--bind", "--operator-password", "--operator-password-file",
    "--build-settings"};

// The first line of the file, without its line end: what `echo secret > file` leaves.
std::optional<std::string> ReadPasswordFile(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  // An empty file fails here, while an empty first line is returned as "" and refused by
  // ParseCommandLine.
  if (!in || !std::getline(in, line)) {
    return std::nullopt;
  }
  // getline removes only the '\n', so a file with Windows line ends would otherwise leave '\r' in
  // the password.
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return line;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const argv[]) {
  ServerOptions options;
  options.token = std::string(build_settings::DEFAULT_TOKEN);
  options.contentDir = std::string(build_settings::DEFAULT_CONTENT_DIR);
  options.buildSettingsFile = std::string(build_settings::DEFAULT_BUILD_SETTINGS_FILE);
  bool passwordGiven = false;

  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Help ends the parse at once, even when required flags are missing, but an error further left
    // is reported first.
    if (flag == "--help" || flag == "-h") {
      ParsedCommandLine parsed;
      parsed.helpRequested = true;
      return parsed;
    }
    if (std::find(VALUE_FLAGS.begin(), VALUE_FLAGS.end(), flag) == VALUE_FLAGS.end()) {
      return Failure("unknown option " + std::string(flag));
    }
    if (i + 1 >= argc) {
      return Failure(std::string(flag) + " needs a value");
    }
    // Taking the value moves i past it, so it is not read as a flag itself: "--token --help" sets
    // the token to "--help".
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
    } else if (flag == "--build-settings") {
      options.buildSettingsFile = value;
    } else if (flag == "--operator-password" || flag == "--operator-password-file") {
      // One variable covers both password flags, so giving one of each is refused as well.
      if (passwordGiven) {
        return Failure("give the operator password only once");
      }
      passwordGiven = true;
      if (flag == "--operator-password") {
        options.operatorPassword = value;
      } else if (const auto password = ReadPasswordFile(value)) {
        options.operatorPassword = *password;
      } else {
        return Failure("cannot read the operator password from " + value);
      }
      // An empty password has to stop here, because later an empty operatorPassword means that
      // none was given.
      if (options.operatorPassword.empty()) {
        return Failure(std::string(flag) + ": the operator password must not be empty");
      }
    } else {
      // Only --bind is left, since VALUE_FLAGS has turned away unknown flags.
      options.bindAddress = value;
    }
  }

  // The environment is read only when no password flag was given, so a flag wins over it.
  if (!passwordGiven) {
    // Set but empty counts as not set, and the backend's token serves as the password.
    const char* fromEnvironment = std::getenv(OPERATOR_PASSWORD_VARIABLE);
    options.operatorPassword = fromEnvironment != nullptr ? fromEnvironment : "";
  }
  // Still -1 means the flag was not given, since ParsePort returns nothing negative.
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

// The default folder and file come from the constants the parser uses, so they cannot drift apart.
// The flags and the bind address are written out by hand and must be kept in step with VALUE_FLAGS
// and ServerOptions.
std::string UsageText(const std::string& programName) {
  return "Usage: " + programName +
         " --port P --data DIR [--token T] [--content DIR] [--bind ADDRESS]\n"
         "       [--operator-password P | --operator-password-file FILE] [--build-settings FILE]\n"
         "\n"
         "Development backend of Ostrak Puzzles: identity, configuration, version check, event\n"
         "tracking, cross-promotion, push registration and the operator's dashboard on one\n"
         "HTTP port.\n"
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
         "  --operator-password P\n"
         "                  secret of the operator's dashboard at /dashboard (visible to local\n"
         "                  users in the process list; prefer the file or " +
         std::string(OPERATOR_PASSWORD_VARIABLE) +
         ").\n"
         "                  Without one the dashboard takes the backend's token.\n"
         "  --operator-password-file FILE\n"
         "                  the same, read from the first line of FILE\n"
         "  --build-settings FILE\n"
         "                  the build's BuildSettings.json, whose scenes are the levels the\n"
         "                  dashboard lets a configuration name (default: " +
         std::string(build_settings::DEFAULT_BUILD_SETTINGS_FILE) +
         ")\n"
         "  --help          show this text\n";
}

}  // namespace ostrak::devserver
