#pragma once
// Runs the game's executable (build/ostrak-puzzles) to its end with the given flags, its output
// kept in a file, and the shipped levels as the built assets list them.
#include <filesystem>
#include <string>
#include <vector>

namespace endtoend_test {

struct GameOutcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Kills the game and fails (in the outcome's output) when it runs longer than the limit.
GameOutcome RunGame(const std::vector<std::string>& flags, const std::filesystem::path& outputFile,
                    int wallClockLimitSeconds = 600);

struct ShippedLevel {
  std::string name;
  bool hasScene = false;
  bool hasSolution = false;
};

// The levels of build/assets/BuildSettings.json (the boot scene left out), in build order.
std::vector<ShippedLevel> ShippedLevels();

// The level order of the shipped default configuration (tools/configgen/DefaultConfig.json).
std::vector<std::string> ConfiguredLevels();

}  // namespace endtoend_test
