// Pointer events on world objects and the mouse: the event order of a press, drag and release,
// the drag threshold, enter and exit while dragging, drags staying with the pressed object, the
// press and current world hit points, and the mouse as pointer -1 and touch 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistration.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "support/SquaresRaycaster.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

// Values copied out of the event data at the moment of the call, because the same pointer's data
// goes on changing as the gesture moves. Read currentWorld only where currentHit is true.
struct LoggedEvent {
  std::string name;
  int pointerId;
  glm::vec3 pressWorld;
  bool currentHit;
  glm::vec3 currentWorld;
};

// Takes all the pointer events of these tests into one list, so that their order across the
// different interfaces can be checked.
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  OSTRAK_OBJECT(PointerLog)

 public:
  void OnPointerDown(PointerEventData& e) override { Log("down", e); }
  void OnPointerUp(PointerEventData& e) override { Log("up", e); }
  void OnPointerClick(PointerEventData& e) override { Log("click", e); }
  void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
  void OnBeginDrag(PointerEventData& e) override { Log("begindrag", e); }
  void OnDrag(PointerEventData& e) override { Log("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Log("enddrag", e); }

  std::vector<LoggedEvent> events;
  // Joins the names with single blanks, such as "enter down up". Comparing the whole string
  // catches a missing, repeated or misplaced event in one check.
  std::string Names() const {
    std::string names;
    for (const LoggedEvent& e : events) names += (names.empty() ? "" : " ") + e.name;
    return names;
  }

 private:
  void Log(const char* name, const PointerEventData& e) {
    events.push_back({name, e.pointerId, e.pointerPressRaycast.worldPosition, e.pointerCurrentRaycast.isValid(),
                      e.pointerCurrentRaycast.worldPosition});
  }
};

OSTRAK_REGISTER(PointerLog, "InputTests.PointerLog") { type.Base<Component>(); }

using testing_support::SquaresRaycaster;

class PointerEvents : public testing::HeadlessScene {
 protected:
  // The raycaster must be registered and a main camera present before a test runs frames, since a
  // pointer position becomes a world hit through both.
  void SetUp() override {
    HeadlessScene::SetUp();
    EventSystem::AddWorldRaycaster(&squares);
    // An orthographic camera 10 units high over 2340 pixels: 234 pixels a unit, origin mid-screen.
    SceneObject& eye = *SceneObject::Create("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto* camera = eye.AddComponent<Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
  }
  // The event system was given the address of a fixture member, so it has to be taken back before
  // the fixture is destroyed.
  void TearDown() override { EventSystem::RemoveWorldRaycaster(&squares); }

  // Listing the object with the raycaster is what lets a pointer hit it; the log added to it then
  // receives the events. The caller gets a reference that is good as long as the object lives.
  PointerLog& Square(const char* name, glm::vec2 at) {
    SceneObject& o = *SceneObject::Create(name);
    o.transform().SetPosition({at, 0});
    squares.squares.push_back(&o);
    return *o.AddComponent<PointerLog>();
  }
  // Screen pixels of a world point.
  static glm::vec2 Pixel(glm::vec2 world) { return glm::vec2(540, 1170) + world * 234.f; }
  // Gives the coordinates as a piece of a script line. World (0.5, 0.25) becomes x 540 + 117 = 657
  // and y 1170 + 58.5 = 1228.5.
  static std::string At(glm::vec2 world) {
    const glm::vec2 p = Pixel(world);
    return "\"x\": " + std::to_string(p.x) + ", \"y\": " + std::to_string(p.y);
  }

  SquaresRaycaster squares;
};

TEST_F(PointerEvents, TapGivesEnterDownUpClickExit) {
  PointerLog& pin = Square("Pin", {0, 0});
  Play("{\"frame\": 1, \"phase\": \"began\", " + At({0.5f, 0.25f}) + "}\n{\"frame\": 2, \"phase\": \"ended\"}");
  // Two scripted frames and one more, by which the touch is gone and the exit has been sent.
  RunFrames(3);
  EXPECT_EQ(pin.Names(), "enter down up click exit");
  ASSERT_EQ(pin.events.size(), 5u);
  // Index 1 is the "down"; a touch's pointer id is its finger id, here 0.
  EXPECT_EQ(pin.events[1].pointerId, 0);
  // The point went to pixels and back through the camera, hence a tolerance instead of equality.
  EXPECT_NEAR(pin.events[1].pressWorld.x, 0.5f, 1e-3f);
  EXPECT_NEAR(pin.events[1].pressWorld.y, 0.25f, 1e-3f);
}

TEST_F(PointerEvents, DragsStartPastTheThresholdAndStayWithThePressedObject) {
  PointerLog& pin = Square("Pin", {0, 0});
  PointerLog& wall = Square("Wall", {3, 0});
  // 4 pixels: below the threshold. Then onto the wall, then beyond everything.
  Play("{\"frame\": 1, \"phase\": \"began\", " + At({0, 0}) + "}\n" +
       "{\"frame\": 2, \"phase\": \"moved\", \"x\": 544, \"y\": 1170}\n" + "{\"frame\": 3, \"phase\": \"moved\", " +
       At({3, 0}) + "}\n" + "{\"frame\": 4, \"phase\": \"moved\", " + At({3, 3}) + "}\n" +
       "{\"frame\": 5, \"phase\": \"ended\"}");
  // Frame 2 moves 544 - 540 = 4 pixels, which starts no drag and sends nothing.
  RunFrames(2);
  EXPECT_EQ(pin.Names(), "enter down");
  // The jump to the wall is 3 * 234 = 702 pixels. In that single frame the pin is left, the drag
  // begins and the first drag event follows.
  RunFrames(1);
  EXPECT_EQ(pin.Names(), "enter down exit begindrag drag");
  EXPECT_EQ(wall.Names(), "enter");
  ASSERT_TRUE(pin.events.back().currentHit);  // over the wall now
  EXPECT_NEAR(pin.events.back().currentWorld.x, 3, 1e-3f);
  // The press point stays where the finger went down while the current point moves on.
  EXPECT_NEAR(pin.events.back().pressWorld.x, 0, 1e-3f);
  // At (3, 3) nothing is hit, yet the pin still gets its drag events: they follow the pressed
  // object, not the one under the pointer.
  RunFrames(1);
  EXPECT_EQ(wall.Names(), "enter exit");
  EXPECT_FALSE(pin.events.back().currentHit);
  EXPECT_EQ(pin.events.back().name, "drag");
  RunFrames(2);
  // Released away from the pin: up and end of drag, no click.
  EXPECT_EQ(pin.Names(), "enter down exit begindrag drag drag up enddrag");
}

// Six pixels still count as a tap. In the second half the pointer goes from -0.5 to 0.5, which is
// 234 pixels and a real drag, but it stays on the pin, so the click comes between up and enddrag.
TEST_F(PointerEvents, ShortDragsGiveNoDragEventsAndDraggedPressStillClicks) {
  PointerLog& pin = Square("Pin", {0, 0});
  Play("{\"frame\": 1, \"phase\": \"began\", " + At({0, 0}) + "}\n" +
       "{\"frame\": 2, \"phase\": \"moved\", \"x\": 546, \"y\": 1170}\n{\"frame\": 3, \"phase\": \"ended\"}");
  RunFrames(4);
  EXPECT_EQ(pin.Names(), "enter down up click exit");
  // The log runs on between the two gestures, so it is emptied to check the second by itself.
  pin.events.clear();
  // A real drag that ends over the pressed object clicks it too (pins are pulled on release).
  Play("{\"frame\": 1, \"phase\": \"began\", " + At({-0.5f, 0}) + "}\n" + "{\"frame\": 2, \"phase\": \"moved\", " +
       At({0.5f, 0}) + "}\n{\"frame\": 3, \"phase\": \"ended\"}");
  RunFrames(4);
  EXPECT_EQ(pin.Names(), "enter down begindrag drag up click enddrag exit");
}

TEST_F(PointerEvents, MouseIsPointerMinusOneAndTouchZero) {
  PointerLog& pin = Square("Pin", {0, 0});
  // No button is down, so the pointer can enter the square without making a touch.
  Input::FeedMousePosition(Pixel({0, 0}));
  RunFrames();
  EXPECT_EQ(pin.Names(), "enter");  // the mouse hovers
  EXPECT_EQ(Input::touchCount(), 0);
  // Pressed and released between two frames: the press and the release still get a frame each.
  Input::FeedMouseButton(0, true);
  // Both changes arrive before the next frame. The press is shown in that frame and the release is
  // held back for the one after it.
  Input::FeedMouseButton(0, false);
  RunFrames();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The same press has two names: Input lists it as finger 0, the event system as pointer -1.
  EXPECT_TRUE(EventSystem::current()->pointer(-1));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  RunFrames();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(pin.Names(), "enter down up click");  // still hovering, so no exit
  for (const LoggedEvent& e : pin.events) EXPECT_EQ(e.pointerId, -1);
  // Moving to (4, 4), off the square, brings the exit that the release did not.
  Input::FeedMousePosition(Pixel({4, 4}));
  RunFrames();
  EXPECT_EQ(pin.Names(), "enter down up click exit");
}

// The press lands on the pin, which is then destroyed with a move and a release still to come. The
// check is that those frames run through and pointer 0 is dropped at the end.
TEST_F(PointerEvents, DestroyedPressedObjectEndsTheGestureQuietly) {
  PointerLog& pin = Square("Pin", {0, 0});
  Play("{\"frame\": 1, \"phase\": \"began\", " + At({0, 0}) + "}\n" + "{\"frame\": 3, \"phase\": \"moved\", " +
       At({0.5f, 0}) + "}\n{\"frame\": 4, \"phase\": \"ended\"}");
  RunFrames(1);
  SceneObject& object = pin.sceneObject();
  // The raycaster was handed the object's address, so its list is emptied before the object goes.
  // After Destroy the `pin` reference may not be used either, which is why the last check asks the
  // event system.
  squares.squares.clear();
  Destroy(&object);
  RunFrames(4);
  EXPECT_FALSE(EventSystem::current()->pointer(0));
}

}  // namespace
}  // namespace engine
