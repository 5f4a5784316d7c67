// Runs the game executable itself, as a player or CI would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace {

using RunResult = testing_support::CommandOutcome;

// The arguments follow the binary's path as one string, so a caller writes the spaces between
// flags itself.
RunResult RunGame(const std::string& arguments) {
  // Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
  std::string command = OSTRAK_BINARY_DIR;
  command += "/ostrak-puzzles ";
  command += arguments;
  return testing_support::RunShellCommand(command);
}

TEST(ExecutableTest, HeadlessRunLoadsTheBootSceneAndStopsAfterTheGivenFrames) {
  testing_support::TempFolder data;
  // The fresh data folder keeps saved state of other runs out of this one, and streaming the
  // output shows what the game printed when the exit code is wrong.
  const RunResult run = RunGame("--headless --frames 120 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ExecutableTest, AMalformedSceneStopsTheGameWithTheFileAndTheFault) {
  testing_support::TempFolder assets;
  // The copy has to come before the write: with no overwrite option, copy throws on a file that
  // already exists. The write then replaces only the boot scene, so everything else the game loads
  // is still the shipped asset.
  std::filesystem::copy(OSTRAK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  assets.Write("Scenes/Boot.json", R"({"type": "Scene", "objects": [{"components": [{"type": "NoSuchThing"}]}]})");
  testing_support::TempFolder data;
  const RunResult run = RunGame("--headless --frames 10 --assets " + assets.path().string() + " --data-dir " +
                                data.path().string());
  EXPECT_NE(run.exitCode, 0);
  // Indices in the message count from zero, so the bad component is the first one of the first
  // object.
  EXPECT_NE(run.output.find("Scenes/Boot.json: objects[0].components[0]: unknown component type \"NoSuchThing\""),
            std::string::npos)
      << run.output;
}

TEST(ExecutableTest, BadCommandLinesAreRefusedAndHelpListsEveryFlag) {
  // Expecting exactly 2 tells a refused command line from a run that failed for another reason.
  EXPECT_EQ(RunGame("--frames many").exitCode, 2);
  EXPECT_EQ(RunGame("--no-such-flag").exitCode, 2);
  const RunResult help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--seconds", "--data-dir", "--assets", "--game-info", "--offline",
                           "--seed", "--level", "--autoplay", "--input-script", "--report", "--screenshot"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
}

}  // namespace
