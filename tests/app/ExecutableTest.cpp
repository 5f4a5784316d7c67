// Runs the game executable itself, as a player or CI would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"
#include "support/TempFolder.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult RunGame(const std::string& arguments) {
  // Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
  std::string command = OSTRAK_BINARY_DIR;
  command += "/ostrak-puzzles ";
  command += arguments;
  command += " 2>&1";
  RunResult result{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(ExecutableTest, HeadlessRunLoadsTheBootSceneAndStopsAfterTheGivenFrames) {
  testing_support::TempFolder data;
  const RunResult run = RunGame("--headless --frames 120 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ExecutableTest, AMalformedSceneStopsTheGameWithTheFileAndTheFault) {
  testing_support::TempFolder assets;
  std::filesystem::copy(OSTRAK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  assets.Write("Scenes/Boot.json", R"({"type": "Scene", "objects": [{"components": [{"type": "NoSuchThing"}]}]})");
  testing_support::TempFolder data;
  const RunResult run = RunGame("--headless --frames 10 --assets " + assets.path().string() + " --data-dir " +
                                data.path().string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("Scenes/Boot.json: objects[0].components[0]: unknown component type \"NoSuchThing\""),
            std::string::npos)
      << run.output;
}

TEST(ExecutableTest, AnUnreadablePictureOfTheLevelHostStopsTheGameNamingThePicture) {
  testing_support::TempFolder assets;
  std::filesystem::copy(OSTRAK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  assets.Write("Textures/UI/icon_retry.png", "\x89PNG\r\n\x1a\n cut short");
  testing_support::TempFolder data;
  const RunResult run = RunGame("--headless --offline --frames 1200 --assets " + assets.path().string() +
                                " --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("The view UI/Views/GameView cannot be loaded"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("icon_retry.png"), std::string::npos) << run.output;
}

TEST(ExecutableTest, BadCommandLinesAreRefusedAndHelpListsEveryFlag) {
  EXPECT_EQ(RunGame("--frames many").exitCode, 2);
  EXPECT_EQ(RunGame("--no-such-flag").exitCode, 2);
  const RunResult help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--seconds", "--data-dir", "--assets", "--game-info", "--offline",
                           "--seed", "--level", "--autoplay", "--input-script", "--report", "--screenshot"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
  EXPECT_NE(help.output.find("the complete assets root (default: the assets folder beside the executable)"),
            std::string::npos)
      << help.output;
}

// A script counts frames, so it must meet the same moments of the game in a window as headless.
TEST(GameLoopTest, ScriptedAndAutoplayedRunsUseTheFixedFrameTimeInAWindowToo) {
  struct Case {
    const char* name;
    bool headless;
    const char* inputScript;
    bool autoplay;
    bool fixed;
  } const cases[] = {{"headless", true, "", false, true},
                     {"window", false, "", false, false},
                     {"window with a script", false, "touches.json", false, true},
                     {"window with autoplay", false, "", true, true}};
  for (const Case& c : cases) {
    engine::CommandLine options;
    options.headless = c.headless;
    options.inputScript = c.inputScript;
    options.autoplay = c.autoplay;
    EXPECT_EQ(engine::GameLoop::UsesFixedFrameTime(options), c.fixed) << c.name;
  }
}

}  // namespace
