// Runs the game executable itself, as a player or CI would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace {

using RunResult = testing_support::CommandOutcome;

// launcher goes before the executable (xvfb-run -a, for a window).
RunResult RunGame(const std::string& arguments, const std::string& launcher = "") {
  // Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
  std::string command = launcher;
  command += OSTRAK_BINARY_DIR;
  command += "/ostrak-puzzles ";
  command += arguments;
  return testing_support::RunShellCommand(command);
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
  const RunResult run =
      RunGame("--headless --frames 10 --assets " + assets.path().string() + " --data-dir " + data.path().string());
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
                           "--seed", "--level", "--autoplay", "--input-script", "--record", "--report", "--frame-log",
                           "--screenshot", "--level-shots"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
  EXPECT_NE(help.output.find("the complete assets root (default: the assets folder beside the executable)"),
            std::string::npos)
      << help.output;
}

// A script counts frames, so it must meet the same moments of the game in a window as headless,
// and a recording must count them as its replay will.
TEST(GameLoopTest, ScriptedRecordedAndAutoplayedRunsUseTheFixedFrameTimeInAWindowToo) {
  struct Case {
    const char* name;
    bool headless;
    const char* inputScript;
    const char* recordFile;
    bool autoplay;
    bool fixed;
  } const cases[] = {{"headless", true, "", "", false, true},
                     {"window", false, "", "", false, false},
                     {"window with a script", false, "touches.json", "", false, true},
                     {"window recording", false, "", "session.jsonl", false, true},
                     {"window with autoplay", false, "", "", true, true}};
  for (const Case& c : cases) {
    engine::CommandLine options;
    options.headless = c.headless;
    options.inputScript = c.inputScript;
    options.recordFile = c.recordFile;
    options.autoplay = c.autoplay;
    EXPECT_EQ(engine::GameLoop::UsesFixedFrameTime(options), c.fixed) << c.name;
  }
}

struct FrameLogRow {
  uint64_t frame = 0;
  double seconds = 0, total = 0, update = 0, physics = 0, render = 0, loading = 0;
  int objectsBuilt = 0;
};

// The rows of a --frame-log file after its column line, which must be the documented one.
std::vector<FrameLogRow> ReadFrameLog(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "frame,seconds,total_ms,update_ms,physics_ms,render_ms,loading_ms,objects_built");
  std::vector<FrameLogRow> rows;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    FrameLogRow row;
    char comma = 0;
    fields >> row.frame >> comma >> row.seconds >> comma >> row.total >> comma >> row.update >> comma >> row.physics >>
        comma >> row.render >> comma >> row.loading >> comma >> row.objectsBuilt;
    EXPECT_TRUE(fields && fields.peek() == EOF) << "unreadable line: " << line;
    rows.push_back(row);
  }
  return rows;
}

TEST(ExecutableTest, TheFrameLogHasALinePerFrameWhosePartsAddUpToItsDuration) {
  testing_support::TempFolder data;
  const auto log = data.path() / "frames.csv";
  const RunResult run =
      RunGame("--headless --frames 240 --data-dir " + data.path().string() + " --frame-log " + log.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<FrameLogRow> rows = ReadFrameLog(log);
  ASSERT_EQ(rows.size(), 240u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const FrameLogRow& row = rows[i];
    EXPECT_EQ(row.frame, i + 1);
    EXPECT_NEAR(row.seconds, static_cast<double>(i + 1) / 60.0, 1e-3);
    for (double part : {row.update, row.physics, row.render, row.loading})
      EXPECT_GE(part, 0.0) << "frame " << row.frame;
    // Each part is rounded to a microsecond on its own.
    EXPECT_NEAR(row.update + row.physics + row.render + row.loading, row.total, 0.005) << "frame " << row.frame;
  }
}

TEST(ExecutableTest, AFrameLogThatCannotBeWrittenStopsTheRun) {
  testing_support::TempFolder data;
  const RunResult run = RunGame("--headless --frames 5 --data-dir " + data.path().string() + " --frame-log " +
                                (data.path() / "no-such-folder" / "frames.csv").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("cannot write the frame log"), std::string::npos) << run.output;
}

// The level host loads the first level behind the splash, and the next one behind the result
// view once the first is won: both builds must spread over frames, none doing more than a frame's
// share. Played in a window (under Xvfb) where there is one, as the swaps players see are.
TEST(ExecutableTest, LevelSwapsBuildTheNewLevelOverSeveralFramesWithinTheFrameBudget) {
  constexpr int kObjectsPerFrame = 32;  // the game's activation budget
  testing_support::TempFolder data;
  const auto log = data.path() / "frames.csv";
  const auto report = data.path() / "report.jsonl";
  const bool window = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
  std::string arguments = "--autoplay --offline --level PinPull_1 --seconds 16 --data-dir " + data.path().string() +
                          " --frame-log " + log.string() + " --report " + report.string();
  if (!window) arguments = "--headless " + arguments;
  // Mesa and dbus leave allocations behind at exit, which a sanitizer build would count as leaks.
  const RunResult run = window ? RunGame(arguments, "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ") : RunGame(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::vector<std::vector<int>> swaps;  // objects built per frame, one list per run of building frames
  uint64_t previousFrame = 0;
  for (const FrameLogRow& row : ReadFrameLog(log)) {
    if (row.objectsBuilt == 0) continue;
    if (swaps.empty() || row.frame != previousFrame + 1) swaps.emplace_back();
    swaps.back().push_back(row.objectsBuilt);
    previousFrame = row.frame;
    EXPECT_LE(row.objectsBuilt, kObjectsPerFrame) << "frame " << row.frame;
  }
  std::ifstream reportLines(report);
  std::string line;
  ASSERT_TRUE(std::getline(reportLines, line) && std::getline(reportLines, line)) << "the first level was not finished";
  EXPECT_NE(line.find(R"("level":"PinPull_1")"), std::string::npos) << line;
  ASSERT_GE(swaps.size(), 2u) << "the first level and the one after it are both built";
  // A small level may fit one frame's share; the larger ones must spread.
  EXPECT_TRUE(std::any_of(swaps.begin(), swaps.end(), [](const std::vector<int>& swap) { return swap.size() >= 2; }))
      << "every level was built in a single frame";
}

}  // namespace
