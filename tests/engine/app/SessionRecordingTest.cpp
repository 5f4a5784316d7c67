// The --record file read back as the input script that replays it, and the check of a replay's
// levels against the recording's markers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/SessionLevels.h"
#include "engine/app/SessionRecorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "support/SinkCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::TouchPhase;

engine::Touch FingerAt(int id, TouchPhase phase, glm::vec2 position) {
  engine::Touch touch;
  touch.fingerId = id;
  touch.phase = phase;
  touch.position = position;
  return touch;
}

class SessionRecorderTest : public testing::Test {
 protected:
  void TearDown() override {
    engine::SessionRecorder::Close();
    engine::Screen::Configure(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }
  testing_support::TempFolder folder;
};

// The touch lists of the frames as the input system settles them, on a screen half the reference
// size, and the script the recording makes of them (in reference pixels).
TEST_F(SessionRecorderTest, TheTouchesOfEveryFrameReadBackAsTheScriptThatReplaysThem) {
  engine::Screen::Configure(540, 1170);
  const auto file = folder.path() / "session.jsonl";
  ASSERT_TRUE(engine::SessionRecorder::Open(file.string(), 42));
  const std::vector<std::vector<engine::Touch>> frames = {
      /* 1 */ {FingerAt(0, TouchPhase::Began, {100, 200})},
      /* 2 */ {FingerAt(0, TouchPhase::Stationary, {100, 200})},
      /* 3 */ {FingerAt(0, TouchPhase::Moved, {150, 200}), FingerAt(1, TouchPhase::Began, {10, 10})},
      // Finger 1 is gone without an end: a stopped script takes its touch away.
      /* 4 */ {FingerAt(0, TouchPhase::Ended, {150, 210})},
      /* 5 */ {},
      /* 6 */ {FingerAt(2, TouchPhase::Began, {5, 5})},
      // A new touch under a finger that is down carries on as that touch.
      /* 7 */ {FingerAt(2, TouchPhase::Began, {7, 9})},
      /* 8 */ {FingerAt(2, TouchPhase::Canceled, {7, 9}), FingerAt(3, TouchPhase::Ended, {1, 1})},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    engine::SessionRecorder::RecordTouches(i + 1, frames[i]);
    if (i == 2) engine::SessionRecorder::RecordLevel(3, "PinPull_1");
  }

  // Read while the recording is still open: what a crash would leave.
  const auto script = engine::InputScript::Load(file);
  ASSERT_TRUE(script) << script.error();
  EXPECT_EQ(script->seed(), 42u);
  EXPECT_EQ(script->levels(), (std::vector<engine::LevelMarker>{{3, "PinPull_1"}}));
  struct Event {
    uint64_t frame;
    int id;
    TouchPhase phase;
    glm::vec2 at;
  } const expected[] = {
      {1, 0, TouchPhase::Began, {200, 400}},  {3, 0, TouchPhase::Moved, {300, 400}},
      {3, 1, TouchPhase::Began, {20, 20}},    {4, 0, TouchPhase::Ended, {300, 420}},
      {4, 1, TouchPhase::Canceled, {20, 20}}, {6, 2, TouchPhase::Began, {10, 10}},
      {7, 2, TouchPhase::Moved, {14, 18}},    {8, 2, TouchPhase::Canceled, {14, 18}},
  };
  ASSERT_EQ(script->events().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const engine::ScriptedTouch& event = script->events()[i];
    SCOPED_TRACE("event " + std::to_string(i));
    EXPECT_EQ(event.frame, expected[i].frame);
    EXPECT_EQ(event.id, expected[i].id);
    EXPECT_EQ(event.phase, expected[i].phase);
    ASSERT_TRUE(event.hasPosition);
    EXPECT_EQ(event.at.space, engine::ScriptPoint::Space::Screen);
    EXPECT_EQ(glm::vec2(event.at.point), expected[i].at);
  }
}

// On the reference screen a position comes back bit for bit, however many digits it has.
TEST_F(SessionRecorderTest, PositionsOnTheReferenceScreenComeBackExactly) {
  const auto file = folder.path() / "session.jsonl";
  ASSERT_TRUE(engine::SessionRecorder::Open(file.string(), 0));
  const glm::vec2 odd(612.345678f, 1e-7f);
  engine::SessionRecorder::RecordTouches(1, {FingerAt(0, TouchPhase::Began, odd)});
  const auto script = engine::InputScript::Load(file);
  ASSERT_TRUE(script) << script.error();
  ASSERT_EQ(script->events().size(), 1u);
  EXPECT_EQ(glm::vec2(script->events()[0].at.point), odd);
}

TEST_F(SessionRecorderTest, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
  const engine::Status opened =
      engine::SessionRecorder::Open((folder.path() / "no-such-folder" / "session.jsonl").string(), 1);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("cannot write the recording"), std::string::npos) << opened.error();
  EXPECT_FALSE(engine::SessionRecorder::enabled());
}

// Levels met frame by frame in a replay against the levels its recording met: the first
// difference is one warning naming its frame.
TEST(SessionLevelsTest, TheFirstLevelAReplayMeetsOtherwiseThanItsRecordingIsToldNamingTheFrame) {
  struct Met {
    uint64_t frame;  // after the start
    const char* level;
  };
  struct Case {
    const char* name;
    std::vector<Met> recorded, met;
    // With the frames after the start in %1 and %2, or empty for no warning.
    const char* warning;
    uint64_t first, second;
  } const cases[] = {
      {"the same levels", {{1, "A"}, {3, "B"}}, {{1, "A"}, {3, "B"}}, "", 0, 0},
      {"another level",
       {{1, "A"}, {3, "B"}},
       {{1, "A"}, {3, "C"}, {5, "D"}},
       "frame %1 began level C where the recording began level B at frame %2",
       3,
       3},
      {"a later frame",
       {{1, "A"}, {3, "B"}},
       {{1, "A"}, {5, "B"}},
       "the recording began level B at frame %1, the replay had not begun it by frame %2",
       3,
       4},
      {"a level past the recording",
       {{1, "A"}},
       {{1, "A"}, {4, "B"}},
       "frame %1 began level B, after the last level the recording began (level A at frame %2)",
       4,
       1},
  };
  engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t start = engine::Time::frameCount();
    std::vector<engine::LevelMarker> recorded;
    for (const Met& m : c.recorded) recorded.push_back({start + m.frame, m.level});
    engine::SessionLevels::ExpectRecorded(recorded);
    testing_support::SinkCapture log;
    for (uint64_t frame = 1; frame <= 6; ++frame) {
      world.RunFrame(1.0 / 60.0);
      engine::SessionLevels::CheckFrame(engine::Time::frameCount());
      for (const Met& m : c.met)
        if (m.frame == frame) engine::SessionLevels::Began(m.level);
    }
    if (!*c.warning) {
      EXPECT_TRUE(log.entries.empty());
      continue;
    }
    std::string warning = c.warning;
    warning.replace(warning.find("%1"), 2, std::to_string(start + c.first));
    warning.replace(warning.find("%2"), 2, std::to_string(start + c.second));
    ASSERT_EQ(log.entries.size(), 1u) << "one warning, at the first difference";
    EXPECT_EQ(log.entries[0].severity, engine::LogSeverity::Warning);
    EXPECT_NE(log.entries[0].text.find(warning), std::string::npos) << log.entries[0].text;
  }
  engine::SessionLevels::ExpectRecorded({});
}

}  // namespace
