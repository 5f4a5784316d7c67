/*
 * Runs the built game as a child process and gathers how it ended together with everything it
 * printed. The output goes to a file instead of a pipe, so a child that prints a lot cannot stall
 * on a full pipe while the parent merely polls for its exit. The level lists are read from JSON on
 * each call, and a file that cannot be opened throws.
 */
#include "endtoend/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Reflection.h"

namespace endtoend_test {
namespace {

std::filesystem::path Assets() { return OSTRAK_ASSETS_DIR; }

engine::Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return engine::Json::parse(in);
}

}  // namespace

GameOutcome RunGame(const std::vector<std::string>& flags, const std::filesystem::path& outputFile,
                    int wallClockLimitSeconds) {
  std::vector<std::string> arguments{(std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-puzzles").string()};
  arguments.insert(arguments.end(), flags.begin(), flags.end());
  // These pointers reach into the strings of arguments, which must not change or go away before
  // execv; execv also needs the closing null.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and stream buffers inherited from
    // the test process, which would otherwise run or flush twice.
    _exit(127);
  }
  GameOutcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wallClockLimitSeconds);
  int status = 0;
  bool killed = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The blocking wait reaps the killed child and fills status, so the outcome reads 128 + 9 =
      // 137.
      waitpid(pid, &status, 0);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(outputFile);
  std::ostringstream text;
  text << in.rdbuf();
  outcome.output = text.str();
  if (killed) outcome.output += "\n(killed after " + std::to_string(wallClockLimitSeconds) + " s of wall-clock time)";
  return outcome;
}

std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> levels;
  const engine::Json settings = ReadJson(Assets() / "BuildSettings.json");
  const auto& scenes = settings.at("scenes");
  for (size_t index = 1; index < scenes.size(); ++index) {
    const std::filesystem::path scene = scenes[index].get<std::string>();
    ShippedLevel level;
    level.name = scene.stem().string();
    level.hasScene = std::filesystem::exists(Assets() / scene);
    // For example, a scene Scenes/PinPull_1.json looks for Scenes/PinPull_1.solution.json beside
    // it.
    level.hasSolution = std::filesystem::exists(Assets() / scene.parent_path() / (level.name + ".solution.json"));
    levels.push_back(level);
  }
  return levels;
}

std::vector<std::string> ConfiguredLevels() {
  const std::filesystem::path source = std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path().parent_path() /
                                       "tools" / "configgen" / "DefaultConfig.json";
  return ReadJson(source).at("levelsData").get<std::vector<std::string>>();
}

}  // namespace endtoend_test
