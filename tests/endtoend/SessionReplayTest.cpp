// A session recorded with --record (the autoplayer's touches, as the input system saw them)
// replays with --input-script to the same report lines, from a copy of the data folder the
// recording started from, and again after that folder is restored from the same state. A replay
// from another state is told where it leaves the recording; a recording that cannot be used, or
// written, stops the game at once. A recording made in a window replays headless alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "endtoend/GameProcess.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputScript.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace endtoend_test {
namespace {

constexpr const char* kSessionSeconds = "60";

std::vector<std::string> ReplayReportLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

size_t LevelLineCount(const std::vector<std::string>& report) {
  size_t levels = 0;
  for (const std::string& line : report) levels += engine::Json::parse(line).contains("level");
  return levels;
}

// The data folder as a fresh copy of the starting state (saved progress, preferences, caches).
void RestoreDataFolder(const std::filesystem::path& start, const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::copy(start, folder, std::filesystem::copy_options::recursive);
}

class SessionReplay : public testing::Test {
 protected:
  GameOutcome Run(std::vector<std::string> flags, const std::filesystem::path& dataDir) const {
    flags.insert(flags.end(), {"--headless", "--offline", "--data-dir", dataDir.string()});
    return RunGame(flags, folder.path() / "game-output.txt");
  }

  testing_support::TempFolder folder;
};

TEST_F(SessionReplay, ARecordedSessionOfThreeLevelsReplaysToTheSameReportLines) {
  // The starting state is one the game has already played in: a level won and saved.
  const auto start = folder.path() / "start";
  const GameOutcome before = Run({"--autoplay", "--seconds", "20"}, start);
  ASSERT_EQ(before.exitCode, 0) << before.output;

  const auto played = folder.path() / "played";
  RestoreDataFolder(start, played);
  const auto recording = folder.path() / "session.jsonl";
  const auto recordedReport = folder.path() / "recorded.jsonl";
  const GameOutcome recorded = Run(
      {"--autoplay", "--record", recording.string(), "--report", recordedReport.string(), "--seconds", kSessionSeconds},
      played);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::vector<std::string> expected = ReplayReportLines(recordedReport);
  ASSERT_GE(LevelLineCount(expected), 3u) << recorded.output;
  const auto script = engine::InputScript::Load(recording);
  ASSERT_TRUE(script) << script.error();
  ASSERT_TRUE(script->seed());
  EXPECT_GE(script->levels().size(), 3u);
  EXPECT_FALSE(script->events().empty()) << "the autoplayer's touches are recorded";

  // The seed comes from the recording, or from --seed naming the same one.
  const std::vector<std::vector<std::string>> replays = {{}, {"--seed", std::to_string(*script->seed())}};
  const auto replayed = folder.path() / "replayed";
  for (const std::vector<std::string>& seedFlags : replays) {
    SCOPED_TRACE(seedFlags.empty() ? "the recording's seed" : "--seed");
    RestoreDataFolder(start, replayed);
    const auto report = folder.path() / "replay.jsonl";
    std::vector<std::string> flags = {"--input-script", recording.string(), "--report",
                                      report.string(),  "--seconds",        kSessionSeconds};
    flags.insert(flags.end(), seedFlags.begin(), seedFlags.end());
    const GameOutcome replay = Run(flags, replayed);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(ReplayReportLines(report), expected) << replay.output;
    EXPECT_EQ(replay.output.find("replay differs"), std::string::npos) << replay.output;
    EXPECT_EQ(replay.output.find("Playing the solution"), std::string::npos) << "nothing but the recording plays";
  }

  // The folder the recording left has moved on: its replay starts elsewhere and says so.
  const GameOutcome moved = Run({"--input-script", recording.string(), "--seconds", kSessionSeconds}, played);
  ASSERT_EQ(moved.exitCode, 0) << moved.output;
  const std::string warning = "replay differs from its recording: frame " + std::to_string(script->levels()[0].frame);
  EXPECT_NE(moved.output.find(warning), std::string::npos) << moved.output;
}

// A window counts the same frames as headless once it records: its recording, made of the mouse's
// or the autoplayer's touches on a screen of another size, replays headless to the same lines.
TEST_F(SessionReplay, ARecordedWindowSessionReplaysHeadlessToTheSameReportLines) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run for a window";
  const auto recording = folder.path() / "window.jsonl";
  const auto recordedReport = folder.path() / "window-report.jsonl";
  // Mesa and dbus leave allocations behind at exit, which a sanitizer build would count as leaks.
  const testing_support::CommandOutcome recorded = testing_support::RunShellCommand(
      "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " +
      (std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-puzzles").string() +
      " --autoplay --offline --seconds 16 --data-dir " + (folder.path() / "window-data").string() + " --record " +
      recording.string() + " --report " + recordedReport.string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::vector<std::string> expected = ReplayReportLines(recordedReport);
  ASSERT_GE(LevelLineCount(expected), 2u) << recorded.output;

  const auto report = folder.path() / "replay.jsonl";
  const GameOutcome replay = Run({"--input-script", recording.string(), "--report", report.string(), "--seconds", "16"},
                                 folder.path() / "data");
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(ReplayReportLines(report), expected) << replay.output;
  EXPECT_EQ(replay.output.find("replay differs"), std::string::npos) << replay.output;
}

TEST_F(SessionReplay, ASeedFlagOtherThanTheRecordingsIsUsedAndTold) {
  const auto recording = folder.Write("session.jsonl", "{\"seed\": 5}\n");
  const GameOutcome run =
      Run({"--input-script", recording.string(), "--seed", "6", "--frames", "30"}, folder.path() / "data");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("--seed 6 differs from the seed 5 " + recording.string() +
                            " was recorded with; the replay uses --seed"),
            std::string::npos)
      << run.output;
}

TEST_F(SessionReplay, ARecordingThatCannotBeReadOrWrittenStopsTheGameAtOnce) {
  const auto malformed = folder.Write("malformed.jsonl", "{\"seed\": 5}\n{\"frame\": 3, \"level\": \"\"}\n");
  const auto good = folder.Write("good.jsonl", "{\"seed\": 5}\n");
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    std::string message;
  } const cases[] = {
      {"a malformed recording",
       {"--input-script", malformed.string()},
       malformed.string() + ": entry 2: a level marker is {\"frame\": F, \"level\": \"Name\"}"},
      {"an unwritable recording",
       {"--record", (folder.path() / "no-such-folder" / "session.jsonl").string()},
       "cannot write the recording " + (folder.path() / "no-such-folder" / "session.jsonl").string()},
      {"recording over the script replayed",
       {"--input-script", good.string(), "--record", good.string()},
       "--record " + good.string() + " would overwrite the --input-script it replays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> flags = c.flags;
    flags.insert(flags.end(), {"--frames", "30"});
    const GameOutcome run = Run(flags, folder.path() / "data");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Loading time"), std::string::npos) << "the game does not start";
  }
  std::ifstream kept(good);
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "{\"seed\": 5}\n") << "the script is not overwritten";
}

}  // namespace
}  // namespace endtoend_test
