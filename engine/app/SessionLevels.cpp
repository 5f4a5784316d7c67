/*
 * Compares the levels a replay begins with the markers of its recording, in order. ExpectRecorded
 * resets the shared check, Began matches each level with the next marker, and CheckFrame catches a
 * marker whose frame went by without a level. The first difference sets a flag that silences both
 * until the next ExpectRecorded.
 */
#include "engine/app/SessionLevels.h"

#include "engine/app/SessionRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct ReplayLevelCheck {
  std::vector<LevelMarker> recorded;
  // Index of the marker the next begun level must match; those before it have been compared.
  size_t next = 0;
  bool differed = false;
};

ReplayLevelCheck& SharedReplayLevelCheck() {
  static ReplayLevelCheck check;
  return check;
}

void WarnReplayDifference(const std::string& what) {
  SharedReplayLevelCheck().differed = true;
  LogSink::Write(LogSeverity::Warning, "replay differs from its recording: " + what +
                                           "; from here on the recorded touches may not do what they did");
}

std::string DescribeMarker(const LevelMarker& marker) {
  return "level " + marker.level + " at frame " + std::to_string(marker.frame);
}

}  // namespace

void SessionLevels::ExpectRecorded(std::vector<LevelMarker> markers) {
  SharedReplayLevelCheck() = {std::move(markers), 0, false};
}

void SessionLevels::Began(const std::string& level) {
  const LevelMarker met{Time::frameCount(), level};
  // Comes before the early returns, so levels are recorded even when no replay is checked or it
  // has already differed.
  SessionRecorder::RecordLevel(met.frame, met.level);
  ReplayLevelCheck& check = SharedReplayLevelCheck();
  if (check.recorded.empty() || check.differed) return;
  if (check.next >= check.recorded.size()) {
    WarnReplayDifference("frame " + std::to_string(met.frame) + " began level " + level +
                         ", after the last level the recording began (" + DescribeMarker(check.recorded.back()) + ")");
    return;
  }
  const LevelMarker& expected = check.recorded[check.next++];
  if (met != expected)
    WarnReplayDifference("frame " + std::to_string(met.frame) + " began level " + level +
                         " where the recording began " + DescribeMarker(expected));
}

void SessionLevels::CheckFrame(uint64_t frame) {
  const ReplayLevelCheck& check = SharedReplayLevelCheck();
  if (check.differed || check.next >= check.recorded.size()) return;
  const LevelMarker& expected = check.recorded[check.next];
  // Strictly less, because a marker for frame 50 can still be met during frame 50; it counts as
  // missed from frame 51 on.
  if (expected.frame < frame)
    WarnReplayDifference("the recording began " + DescribeMarker(expected) + ", the replay had not begun it by frame " +
                         std::to_string(frame));
}

}  // namespace engine
