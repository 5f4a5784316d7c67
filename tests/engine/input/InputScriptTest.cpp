// Input scripts: both file forms, the checks on malformed scripts, and the touch list they
// produce frame by frame (phases, positions scaled from the reference screen, removal after end).
#include <gtest/gtest.h>

#include "engine/core/JsonParse.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "support/SinkCapture.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

// Both texts hold the same touch, but the second one puts the later event first, leaves a blank
// line between them and omits "id" from the press. Matching results show that events are sorted by
// frame, that blank lines are skipped, and that a missing "id" means 0, since the release for id 0
// finds its press.
TEST(InputScriptParse, ArrayAndJsonLinesGiveTheSameEvents) {
  const auto array = InputScript::Parse(R"([{"frame": 3, "id": 0, "phase": "began", "x": 10, "y": 20},
                                           {"frame": 5, "id": 0, "phase": "ended"}])");
  ASSERT_TRUE(array) << array.error();
  const auto lines = InputScript::Parse(
      "{\"frame\": 5, \"id\": 0, \"phase\": \"ended\"}\n\n"
      "{\"frame\": 3, \"phase\": \"began\", \"x\": 10, \"y\": 20}\n");
  ASSERT_TRUE(lines) << lines.error();
  ASSERT_EQ(array->events().size(), 2u);
  ASSERT_EQ(lines->events().size(), 2u);
  // The size checks above are ASSERTs because this loop indexes both lists.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(array->events()[i].frame, lines->events()[i].frame);
    EXPECT_EQ(array->events()[i].phase, lines->events()[i].phase);
  }
  // The parser keeps a three-part point for each kind of position, so a screen point is cut to its
  // x and y before comparing.
  EXPECT_EQ(glm::vec2(array->events()[0].at.point), glm::vec2(10, 20));
  EXPECT_EQ(array->lastFrame(), 5u);
  EXPECT_FALSE(array->seed()) << "a hand-written script carries no seed";
  EXPECT_TRUE(array->levels().empty());
}

// A drag is shorthand that the parser expands: point number i, counted from 0, falls on frame + i
// * every, and the release follows `every` frames after the last point. With frame 10, every 2 and
// four points that gives 10, 12, 14 and 16, then the release at 18.
TEST(InputScriptParse, ADragSpellsOutItsTouchFromBeganThroughMovesToEnded) {
  const auto script = InputScript::Parse(R"([{"frame": 10, "id": 1, "every": 2, "object": "Pins/Pin A",
                                      "drag": [[0, 0], [1, 0, 0.5], {"world": [4, 5]}, {"x": 7, "y": 8}]},
                                     {"frame": 30, "drag": [{"object": "Man", "local": [0, 1]}], "every": 3}])");
  ASSERT_TRUE(script) << script.error();
  using Space = ScriptPoint::Space;
  struct Expected {
    uint64_t frame;
    int id;
    TouchPhase phase;
    Space space;
    std::string object;
    glm::vec3 point;
  };
  // A bare array is local to the drag's "object", while a point with its own "world" or "x" and
  // "y" leaves that object behind, hence the empty names. A missing third number becomes 0. The
  // second drag names no "id" and gets 0.
  const Expected expected[] = {
      {10, 1, TouchPhase::Began, Space::Object, "Pins/Pin A", {0, 0, 0}},
      {12, 1, TouchPhase::Moved, Space::Object, "Pins/Pin A", {1, 0, 0.5f}},
      {14, 1, TouchPhase::Moved, Space::World, "", {4, 5, 0}},
      {16, 1, TouchPhase::Moved, Space::Screen, "", {7, 8, 0}},
      {18, 1, TouchPhase::Ended, Space::Screen, "", {0, 0, 0}},
      // One point is a tap held for `every` frames.
      {30, 0, TouchPhase::Began, Space::Object, "Man", {0, 1, 0}},
      {33, 0, TouchPhase::Ended, Space::Screen, "", {0, 0, 0}},
  };
  ASSERT_EQ(script->events().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ScriptedTouch& e = script->events()[i];
    // Names the table row in a failure, since the checks in the loop read the same for each event.
    SCOPED_TRACE("event " + std::to_string(i));
    EXPECT_EQ(e.frame, expected[i].frame);
    EXPECT_EQ(e.id, expected[i].id);
    EXPECT_EQ(e.phase, expected[i].phase);
    EXPECT_EQ(e.hasPosition, expected[i].phase != TouchPhase::Ended) << "an end stays where the drag left it";
    // The space and point in the table's Ended rows are fillers; leaving here keeps them from
    // being compared.
    if (!e.hasPosition) continue;
    EXPECT_EQ(e.at.space, expected[i].space);
    EXPECT_EQ(e.at.object, expected[i].object);
    EXPECT_EQ(e.at.point, expected[i].point);
  }
}

// The seed is 2^64 - 1, the largest value that fits. Read through a double it would round up to
// 2^64, so this passes only if the number stays an integer all the way.
TEST(InputScriptParse, ARecordingsSeedAndLevelMarkersAreReadBesideItsTouches) {
  const auto script = InputScript::Parse(R"({"seed": 18446744073709551615}
{"frame": 40, "level": "PinPull_1"}
{"frame": 50, "id": 0, "phase": "began", "x": 1, "y": 2}
{"frame": 51, "id": 0, "phase": "ended", "x": 1, "y": 2}
{"frame": 90, "level": "PinPull_1"}
{"frame": 90, "level": "RoadCross_1"})");
  ASSERT_TRUE(script) << script.error();
  EXPECT_EQ(script->seed(), UINT64_MAX);
  // Markers keep the order of the text. The same level may come again, and two markers may share a
  // frame, as both at 90 do.
  const std::vector<LevelMarker> levels = {{40, "PinPull_1"}, {90, "PinPull_1"}, {90, "RoadCross_1"}};
  EXPECT_EQ(script->levels(), levels);
  ASSERT_EQ(script->events().size(), 2u) << "the header and the markers are no touches";
  // The last frame is that of the last touch; the markers at frame 90 do not extend it.
  EXPECT_EQ(script->lastFrame(), 51u);
}

// A recording of a long session is far larger than one JSON document may be; its lines are
// measured one by one.
TEST(InputScriptParse, JsonLinesMayRunPastTheSizeOfOneDocument) {
  std::string lines = "{\"seed\": 1}\n";
  // Each pass adds a press at an odd frame and its release at the next one, so the touch is up
  // again before the next press: 1 and 2, then 3 and 4. The loop stops with the first pass that
  // takes the text over the limit of one document.
  for (uint64_t frame = 1; lines.size() <= JsonLimits::DEFAULT_MAX_BYTES; frame += 2)
    lines += R"({"frame": )" + std::to_string(frame) + R"(, "id": 0, "phase": "began", "x": 540.5, "y": 1170.25})" +
             "\n" + R"({"frame": )" + std::to_string(frame + 1) +
             R"(, "id": 0, "phase": "ended", "x": 540.5, "y": 1170.25})" + "\n";
  const auto script = InputScript::Parse(lines);
  ASSERT_TRUE(script) << script.error();
  // Two events a pass, so this also expects the limit to leave room for more than 50000 passes.
  EXPECT_GT(script->events().size(), 100000u);
}

// One malformed script and a piece of the message it must give. The piece is searched for, not
// compared whole, so the wording around it may change.
struct BadScript {
  const char* text;
  const char* problem;
};

// Carries no state; it exists so that each script in the list below runs as a test of its own.
class BadScripts : public ::testing::TestWithParam<BadScript> {};

// The ASSERT comes before error() is read, because a script that parsed has no error to look at.
TEST_P(BadScripts, AreRefusedWithTheReason) {
  const auto script = InputScript::Parse(GetParam().text);
  ASSERT_FALSE(script);
  EXPECT_NE(script.error().find(GetParam().problem), std::string::npos) << script.error();
}

// The checks fall into groups: the life of a touch, the fields of a single event, drags, the seed
// header and level markers. Order is treated differently by kind: touch events may stand in any
// order and are sorted, while markers must not go back, so 9 followed by 8 is refused though two
// at the same frame are accepted. When adding a case, keep it to a single fault, so that the
// expected text can come from that fault alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadScripts,
    ::testing::Values(BadScript{R"({"frame": 1, "id": 0, "phase": "moved", "x": 1, "y": 1})", "without having begun"},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n"
                                "{\"frame\": 2, \"phase\": \"began\", \"x\": 1, \"y\": 1}",
                                "already down"},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n"
                                "{\"frame\": 1, \"phase\": \"ended\"}",
                                "two events in one frame"},
                      BadScript{R"({"frame": -1, "phase": "began", "x": 1, "y": 1})", "\"frame\""},
                      BadScript{R"({"frame": 1, "phase": "tap", "x": 1, "y": 1})", "\"phase\""},
                      BadScript{R"({"frame": 1, "phase": "began"})", "needs a point"},
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\nnot json", "line 2"},
                      BadScript{R"({"frame": 1, "phase": "began", "x": 1, "y": 1, "world": [1, 1]})", "either"},
                      BadScript{R"({"frame": 1, "phase": "began", "world": [1]})", "\"world\" must be"},
                      BadScript{R"({"frame": 1, "phase": "began", "object": 5})", "\"object\" must be"},
                      BadScript{R"({"frame": 1, "phase": "began", "object": "A", "local": "up"})", "\"local\" must be"},
                      BadScript{R"({"frame": 1, "drag": []})", "list of points"},
                      BadScript{R"({"frame": 1, "phase": "began", "drag": [[0, 0]]})", "has no \"phase\""},
                      BadScript{R"({"frame": 1, "drag": [[0, 0]], "every": 0})", "\"every\""},
                      BadScript{R"({"frame": 1, "drag": [[0, 0], "here"]})", "drag point 2"},
                      BadScript{R"({"frame": 1, "drag": [[0, 0]], "world": [1, 1]})", "only an \"object\""},
                      BadScript{"{\"frame\": 1, \"level\": \"A\"}\n{\"seed\": 3}", "comes first, and once"},
                      BadScript{R"({"seed": -3})", "the header is {\"seed\": N}"},
                      BadScript{R"({"seed": "3"})", "the header is {\"seed\": N}"},
                      BadScript{R"({"seed": 3, "frame": 1})", "the header is {\"seed\": N}"},
                      BadScript{R"({"level": "A"})", "a level marker needs \"frame\""},
                      BadScript{R"({"frame": 1, "level": ""})", "a level marker is"},
                      BadScript{R"({"frame": 1, "level": "A", "phase": "began", "x": 1, "y": 1})", "a level marker is"},
                      BadScript{"{\"frame\": 9, \"level\": \"A\"}\n{\"frame\": 8, \"level\": \"B\"}",
                                "in the order of their frames"},
                      // A drag's touch is checked like any other: it may not begin on a touch that is down.
                      BadScript{"{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n"
                                "{\"frame\": 2, \"drag\": [[0, 0]]}",
                                "already down"}));

// Script frames count from the call to Play, so a script's frame 1 is what the next RunFrames()
// shows.
class ScriptedTouches : public HeadlessScene {};

// Touch 0 lives through frames 1 to 4 and touch 1 through frames 3 to 5. An ended or canceled
// touch is still listed in the frame of its end and is gone in the next.
TEST_F(ScriptedTouches, PhasesFollowTheScriptFrameByFrame) {
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 100, "y": 200}
{"frame": 3, "id": 0, "phase": "moved", "x": 150, "y": 200}
{"frame": 3, "id": 1, "phase": "began", "x": 900, "y": 900}
{"frame": 4, "id": 0, "phase": "ended", "x": 160, "y": 210}
{"frame": 5, "id": 1, "phase": "canceled"})");
  struct Expected {
    int count;
    TouchPhase first;
  };
  // One row a frame. Nothing is scripted for frame 2, so the held touch turns Stationary. In frame
  // 5 touch 0 has left the list and touch 1 moves up to index 0, which is why Canceled is seen
  // there. The phase in the last row is a filler for a count of 0.
  const Expected frames[] = {{1, TouchPhase::Began}, {1, TouchPhase::Stationary}, {2, TouchPhase::Moved},
                             {2, TouchPhase::Ended}, {1, TouchPhase::Canceled},   {0, TouchPhase::Began}};
  for (const Expected& expected : frames) {
    RunFrames();
    ASSERT_EQ(Input::touchCount(), expected.count) << "frame " << Time::frameCount();
    // With no touches there is no index 0 to ask for.
    if (expected.count) {
      EXPECT_EQ(Input::GetTouch(0).phase, expected.first) << "frame " << Time::frameCount();
    }
  }
  EXPECT_FALSE(graphics->input().scriptPlaying());
}

// The screen here is half the reference size in both directions, so script positions are halved:
// (1080, 200) becomes (540, 100) and (540, 400) becomes (270, 200). The delta is taken between the
// scaled positions: 270 - 540 = -270 and 200 - 100 = 100.
TEST_F(ScriptedTouches, PositionsAreScaledFromTheReferenceScreen) {
  Screen::SetResolution(540, 1170);
  Play(R"({"frame": 1, "id": 2, "phase": "began", "x": 1080, "y": 200}
{"frame": 2, "id": 2, "phase": "moved", "x": 540, "y": 400}
{"frame": 3, "id": 2, "phase": "ended"})");
  RunFrames();
  // GetTouch takes a place in the list, not an id; finger 2 is at index 0 because it is the sole
  // touch.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(540, 100));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 200));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-270, 100));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The release names no point, so it reports the last one.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 200));
}

TEST_F(ScriptedTouches, ScriptedTouchesReplaceTheMouseWhilePlaying) {
  // The button goes down before the script starts and is never released, so the mouse would count
  // as touch 0 if the script did not take over.
  Input::FeedMousePosition({10, 10});
  Input::FeedMouseButton(0, true);
  Play(R"({"frame": 1, "id": 0, "phase": "began", "x": 500, "y": 500}
{"frame": 2, "id": 0, "phase": "ended"})");
  RunFrames();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(500, 500));
  EXPECT_FALSE(Input::mouseIsTouchZero());
  // The first of these frames still shows the script's ended touch; the second is the first one
  // without it.
  RunFrames(2);
  // The script is over; the held mouse button is touch 0 again.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::mouseIsTouchZero());
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
}

// World and object points follow the camera: the same script lands on the same world spot after
// the camera has moved, and a point that cannot be placed leaves the touch where it was.
class WorldScriptedTouches : public HeadlessScene {
 protected:
  // The pin sits at world (2, 1) with its local axes doubled, under a parent left at the origin.
  // The camera starts at z -10 looking towards positive z, so the plane z = 0 with the pin lies in
  // front of it.
  void SetUp() override {
    HeadlessScene::SetUp();
    SceneObject& cameraObject = *SceneObject::Create("Camera");
    camera = cameraObject.AddComponent<Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    cameraObject.transform().SetPosition({0, 0, -10});
    SceneObject& root = *SceneObject::Create("Level");
    SceneObject& pin = *SceneObject::Create("Pin");
    pin.transform().SetParent(&root.transform(), false);
    pin.transform().SetLocalPosition({2, 1, 0});
    pin.transform().SetLocalScale({2, 2, 1});
  }

  // Takes a piece of JSON naming a point, taps there and returns where the touch was seen in its
  // first frame. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value; without a touch the result is (-1, -1), which matches none of the positions
  // the tests compare with.
  glm::vec2 TouchAfterOneFrame(const std::string& point) {
    Play(R"({"frame": 1, "phase": "began", )" + point + "}\n" + R"({"frame": 2, "phase": "ended"})");
    RunFrames();
    EXPECT_EQ(Input::touchCount(), 1);
    const glm::vec2 position = Input::touchCount() ? Input::GetTouch(0).position : glm::vec2(-1);
    // Lets the release and the removal after it pass, so the next call starts with no touch down.
    RunFrames(2);
    return position;
  }

  // Kept from SetUp so that a test can move the camera or take its main role away.
  Camera* camera = nullptr;
};

TEST_F(WorldScriptedTouches, LandOnTheScreenWhereTheMainCameraSeesThePoint) {
  const glm::vec2 centre(Screen::width() / 2.f, Screen::height() / 2.f);
  EXPECT_EQ(TouchAfterOneFrame(R"("world": [0, 0])"), centre);
  // Only the direction is checked here, right of and above the centre; the result then serves as
  // the expected place of the pin.
  const glm::vec2 right = TouchAfterOneFrame(R"("world": [2, 1])");
  EXPECT_GT(right.x, centre.x);
  EXPECT_GT(right.y, centre.y);
  EXPECT_EQ(TouchAfterOneFrame(R"("object": "Level/Pin")"), right) << "an object stands for its origin";
  // Local (-1, -0.5) times the scale of 2 is (-2, -1); added to the pin's place at (2, 1) it gives
  // the world origin, which is the screen centre.
  EXPECT_EQ(TouchAfterOneFrame(R"("object": "Level/Pin", "local": [-1, -0.5])"), centre)
      << "a local point goes through the object's scale";

  // The camera now stands straight before the pin, so the pin moves to the centre although the
  // script text is unchanged.
  camera->transform().SetPosition({2, 1, -10});
  EXPECT_EQ(TouchAfterOneFrame(R"("object": "Level/Pin")"), centre) << "the camera of the moment counts";
  Screen::SetResolution(540, 1170);
  // The result is in pixels of the actual screen: half of 540 by 1170. The point comes from the
  // camera and is not scaled from the reference screen a second time.
  EXPECT_EQ(TouchAfterOneFrame(R"("world": [2, 1])"), glm::vec2(270, 585));
}

// Frame 2 names an object that does not exist, and frame 3 a point at z -20, behind the camera at
// z -10. Each leaves the touch alone and logs one line.
TEST_F(WorldScriptedTouches, APointThatCannotBePlacedLeavesTheTouchWhereItWasAndSaysWhy) {
  testing_support::SinkCapture log;
  Play(R"({"frame": 1, "phase": "began", "world": [0, 0]}
{"frame": 2, "phase": "moved", "object": "Level/Nobody"}
{"frame": 3, "phase": "moved", "world": [0, 0, -20]}
{"frame": 4, "phase": "ended"})");
  RunFrames();
  const glm::vec2 start = Input::GetTouch(0).position;
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).position, start);
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).position, start);
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("touch 0 at frame 2: no scene object \"Level/Nobody\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("behind the main camera"), std::string::npos) << lines[1];

  camera->SetMainCamera(false);
  // Drops the two earlier lines so that index 0 below is the first message of the new script.
  log.entries.clear();
  // A press that cannot be placed still makes a touch: the helper itself expects a count of 1.
  TouchAfterOneFrame(R"("world": [0, 0])");
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines()[0].find("no main camera"), std::string::npos);
}

}  // namespace
}  // namespace engine
