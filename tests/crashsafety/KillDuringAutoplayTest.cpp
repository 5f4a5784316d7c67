// The game autoplays headless and is killed with SIGKILL at random moments, again and again on the
// same data folder. After every kill the save file, the preferences database and the saved event
// queue must be whole, progress must never go backwards, and every event the game had recorded
// more than a second before the kill must be in the saved queue. OSTRAK_CRASH_KILLS raises the
// number of kills for a longer run by hand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/LevelSaveFile.h"
#include "engine/core/JsonParse.h"
#include "sdk/EventsDef.h"
#include "sdk/PreferenceStore.h"
#include "sdk/SaveFormat.h"
#include "sdk/TrackingEvent.h"
#include "sdk/TrackingManager.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ostrak::TrackingEvent;

// What a line of the run report promises the saved queue holds once a second has passed.
struct ReportedLine {
  std::string eventName;  // "loading_end", or the prefix of a level's completion event
  std::string value;      // the level's name; empty for the boot
  Clock::time_point seen;
};

std::int64_t NowInMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

pid_t StartAutoplay(const std::filesystem::path& data, const std::filesystem::path& report, int seed) {
  const std::string game = std::string(OSTRAK_BINARY_DIR) + "/ostrak-puzzles";
  const std::vector<std::string> arguments{game,         "--headless",        "--offline", "--autoplay",
                                           "--data-dir", data.string(),       "--report",  report.string(),
                                           "--seed",     std::to_string(seed)};
  const pid_t child = fork();
  if (child == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(game.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

// Reads the report lines that are complete so far, stamping the new ones with the time seen.
void ReadNewReportLines(const std::filesystem::path& report, std::size_t& consumed, std::vector<ReportedLine>& lines) {
  std::ifstream in(report, std::ios::binary);
  if (!in) return;
  in.seekg(static_cast<std::streamoff>(consumed));
  std::string line;
  while (std::getline(in, line)) {
    if (in.eof()) break;  // a line still being written
    consumed += line.size() + 1;
    const auto parsed = engine::ParseJson(line);
    ASSERT_TRUE(parsed) << line;
    if (parsed->contains("event"))
      lines.push_back({Ostrak::EventsDef::LOADING_END, "", Clock::now()});
    else
      lines.push_back({"completed_level_", (*parsed)["level"].get<std::string>(), Clock::now()});
  }
}

std::size_t PlayedLevels(const std::filesystem::path& data) {
  std::set<LevelHash> hashes;
  if (std::filesystem::exists(data / "game.bin")) LevelSaveFile::Read(data / "game.bin", hashes);
  return hashes.size();
}

std::string IntegrityOf(const std::filesystem::path& database) {
  sqlite3* handle = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
  }
  sqlite3_close(handle);
  return verdict;
}

std::vector<TrackingEvent> SavedQueue(const std::filesystem::path& data) {
  const auto file = data / Ostrak::TrackingManager::TRACKING_SAVE;
  if (!std::filesystem::exists(file)) return {};
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Ostrak::SaveFormat::Read<std::vector<TrackingEvent>>(bytes);
}

int KillCount() {
  const char* wanted = std::getenv("OSTRAK_CRASH_KILLS");
  return wanted ? std::max(1, std::atoi(wanted)) : 50;
}

TEST(KillDuringAutoplay, EveryKillLeavesWholeFilesAndLosesNothingOlderThanASecond) {
  testing_support::TempFolder data;
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> earlyMs(20, 600);
  std::uniform_int_distribution<int> lateMs(0, 1800);
  std::size_t progress = 0;
  int checkedEvents = 0;
  const int kills = KillCount();
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const auto report = data.path() / ("report" + std::to_string(round) + ".jsonl");
    const std::int64_t startMs = NowInMs();
    const pid_t game = StartAutoplay(data.path(), report, round);
    ASSERT_GT(game, 0);
    // A quarter of the kills land in the start and boot; the others at a random moment after the
    // boot line, whatever the build's speed (a sanitizer build boots several times slower).
    const auto started = Clock::now();
    const bool early = random() % 4 == 0;
    std::size_t consumed = 0;
    std::vector<ReportedLine> lines;
    std::optional<Clock::time_point> killAt;
    if (early) killAt = started + std::chrono::milliseconds(earlyMs(random));
    while (!killAt || Clock::now() < *killAt) {
      ReadNewReportLines(report, consumed, lines);
      if (!killAt && (!lines.empty() || Clock::now() - started > std::chrono::seconds(30)))
        killAt = Clock::now() + std::chrono::milliseconds(lateMs(random));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    const auto killed = Clock::now();
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself (exit " << WEXITSTATUS(status) << ")";

    std::size_t played = 0;
    ASSERT_NO_THROW(played = PlayedLevels(data.path())) << "game.bin is torn";
    EXPECT_GE(played, progress) << "progress went backwards";
    progress = std::max(progress, played);
    EXPECT_EQ(IntegrityOf(data.path() / Ostrak::PreferenceStore::kFileName), "ok");
    std::vector<TrackingEvent> queue;
    ASSERT_NO_THROW(queue = SavedQueue(data.path())) << "tracking.bin is torn";

    // Events of this run, by name and value, to match against what the report had shown.
    std::multiset<std::pair<std::string, std::string>> recorded;
    for (const TrackingEvent& event : queue) {
      if (event.timeInMs < startMs) continue;
      const bool completion = event.eventName.rfind("completed_level_", 0) == 0;
      recorded.insert({completion ? "completed_level_" : event.eventName, completion ? event.value : ""});
    }
    for (const ReportedLine& line : lines) {
      if (killed - line.seen < std::chrono::milliseconds(1100)) continue;
      const auto found = recorded.find({line.eventName, line.value});
      EXPECT_NE(found, recorded.end()) << "lost " << line.eventName << line.value;
      if (found != recorded.end()) recorded.erase(found);
      ++checkedEvents;
    }
  }
  // The test is only as good as the moments it hits: some kills must come after recorded events.
  EXPECT_GT(checkedEvents, kills / 10);
  EXPECT_GT(progress, 0u);
  std::printf("%d kills, %d events checked, %zu levels played\n", kills, checkedEvents, progress);
}

}  // namespace
