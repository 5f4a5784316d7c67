// Input scripts: both file forms, the checks on malformed scripts, and the touch list they
// produce frame by frame (phases, positions scaled from the reference screen, removal after end).
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

TEST(InputScriptParse, ArrayAndJsonLinesGiveTheSameEvents) {
  InputScript array, lines;
  std::string error;
  ASSERT_TRUE(InputScript::Parse(R"([{"frame": 3, "id": 0, "phase": "began", "x": 10, "y": 20},
                                     {"frame": 5, "id": 0, "phase": "ended"}])", array, error)) << error;
  // The line form is made harder on purpose: the later event comes first, a blank line lies
  // between, and the began event has no id. The parser has to sort by frame, skip the blank line
  // and take the id as 0.
  ASSERT_TRUE(InputScript::Parse("{\"frame\": 5, \"id\": 0, \"phase\": \"ended\"}\n\n"
                                 "{\"frame\": 3, \"phase\": \"began\", \"x\": 10, \"y\": 20}\n", lines, error)) << error;
  ASSERT_EQ(array.events().size(), 2u);
  ASSERT_EQ(lines.events().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(array.events()[i].frame, lines.events()[i].frame);
    EXPECT_EQ(array.events()[i].phase, lines.events()[i].phase);
  }
  EXPECT_EQ(array.events()[0].position, glm::vec2(10, 20));
  EXPECT_EQ(array.lastFrame(), 5u);
}

// One malformed script and a piece of text that its error message must contain.
struct BadScript {
  const char* text;
  const char* problem;
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, AreRefusedWithTheReason) {
  InputScript script;
  std::string error;
  // Parse reports failure through its return value and explains it in error. Only a part of the
  // message is compared, so its wording can change around that part.
  EXPECT_FALSE(InputScript::Parse(GetParam().text, script, error));
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The first three scripts break the order of events within one touch, the next three have a bad or
// missing field in a single event, and the last is not JSON, where the message must name the line.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadScripts,
    ::testing::Values(BadScript{R"({"frame": 1, "id": 0, "phase": "moved", "x": 1, "y": 1})", "without having begun"},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n"
                                "{\"frame\": 2, \"phase\": \"began\", \"x\": 1, \"y\": 1}", "already down"},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n"
                                "{\"frame\": 1, \"phase\": \"ended\"}", "two events in one frame"},
                      BadScript{R"({"frame": -1, "phase": "began", "x": 1, "y": 1})", "\"frame\""},
                      BadScript{R"({"frame": 1, "phase": "tap", "x": 1, "y": 1})", "\"phase\""},
                      BadScript{R"({"frame": 1, "phase": "began"})", "needs \"x\" and \"y\""},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\nnot json", "line 2"}));

class ScriptedTouches : public HeadlessScene {};

TEST_F(ScriptedTouches, PhasesFollowTheScriptFrameByFrame) {
  // Frame numbers count from the call to Play, so the first RunFrames below plays script frame 1.
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 100, "y": 200}
{"frame": 3, "id": 0, "phase": "moved", "x": 150, "y": 200}
{"frame": 3, "id": 1, "phase": "began", "x": 900, "y": 900}
{"frame": 4, "id": 0, "phase": "ended", "x": 160, "y": 210}
{"frame": 5, "id": 1, "phase": "canceled"})");
  // The expected number of touches and the phase of the touch at index 0, which need not be finger
  // 0.
  struct Expected {
    int count;
    TouchPhase first;
  };
  // Frame 2 has no event, so the held touch is Stationary. In frame 4 the ended touch is still
  // listed beside the second one; in frame 5 it is gone and finger 1 has moved up to index 0. The
  // phase of the empty last frame is never read.
  const Expected frames[] = {{1, TouchPhase::Began}, {1, TouchPhase::Stationary}, {2, TouchPhase::Moved},
                             {2, TouchPhase::Ended}, {1, TouchPhase::Canceled}, {0, TouchPhase::Began}};
  for (const Expected& expected : frames) {
    RunFrames();
    ASSERT_EQ(Input::touchCount(), expected.count) << "frame " << Time::frameCount();
    if (expected.count) {
      EXPECT_EQ(Input::GetTouch(0).phase, expected.first) << "frame " << Time::frameCount();
    }
  }
  EXPECT_FALSE(graphics->input().scriptPlaying());
}

TEST_F(ScriptedTouches, PositionsAreScaledFromTheReferenceScreen) {
  // At this size script positions are halved on both axes: (1080, 200) arrives as (540, 100).
  Screen::SetResolution(540, 1170);
  Play(R"({"frame": 1, "id": 2, "phase": "began", "x": 1080, "y": 200}
{"frame": 2, "id": 2, "phase": "moved", "x": 540, "y": 400}
{"frame": 3, "id": 2, "phase": "ended"})");
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(540, 100));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 200));
  // The delta is in scaled pixels too: 270 - 540 and 200 - 100.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-270, 100));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ended event gives no position, so the touch keeps the last one it had.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 200));
}

TEST_F(ScriptedTouches, ScriptedTouchesReplaceTheMouseWhilePlaying) {
  Input::FeedMousePosition({10, 10});
  // The button goes down before the script starts and is never released, so a mouse touch is
  // waiting behind the scripted one all the time.
  Input::FeedMouseButton(0, true);
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 500, "y": 500}
{"frame": 2, "id": 0, "phase": "ended"})");
  RunFrames();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(500, 500));
  EXPECT_FALSE(Input::mouseIsTouchZero());
  // The first of these frames plays the ended event, the second is the first one without a script.
  RunFrames(2);
  // The script is over; the held mouse button is touch 0 again.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::mouseIsTouchZero());
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
}

}  // namespace
}  // namespace engine
