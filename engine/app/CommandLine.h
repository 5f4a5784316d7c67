#pragma once
// The game's command-line flags. Parse reports unknown flags and bad values instead of guessing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Expected.h"

namespace engine {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  std::string dataDir;    // empty: the XDG data folder of the game
  std::string assetsDir;  // empty: build/assets next to the executable
  std::string gameInfoFile;
  bool offline = false;
  std::optional<uint64_t> seed;
  std::string level;
  bool autoplay = false;
  std::string inputScript;
  std::string recordFile;
  std::string reportFile;
  std::string frameLogFile;
  std::string screenshotFile;
  std::optional<uint64_t> screenshotFrame;
  std::string levelShotsDir;

  // The options of argv, or the reason the command line is bad.
  static Expected<CommandLine> Parse(int argc, const char* const* argv);
  static std::string HelpText();
};

}  // namespace engine
