// The small shared helpers: faces, drag line, animation-event receivers, direction pointer and raw
// touches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/CharacterDirController.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/DragController.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/InputWrapper.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "gameplay/ZombieAnimationCatcher.h"

namespace {

using engine::SceneObject;

// The materials share one shader name, so the asset path is what labels them.
std::shared_ptr<engine::Material> Named(const std::string& name) {
  auto material = std::make_shared<engine::Material>("SimpleLit");
  material->SetAssetPath(name);
  return material;
}

class SceneHelpersTest : public ::testing::Test {
 protected:
  // Input is static and outlives the fixture, so touches fed in by one test would otherwise still
  // be there for the next.
  ~SceneHelpersTest() override { engine::Input::Reset(); }

  // Components whose creation hook reads scene fields get them on an inactive object first.
  template <class T>
  T& Inactive(SceneObject*& object) {
    // Hands back the component as the result and its object through the parameter. The caller
    // fills in the fields and then activates the object, which is when the component reads them.
    object = SceneObject::Create(T::StaticType().Name());
    object->SetActive(false);
    return *object->AddComponent<T>();
  }

  engine::World world;
};

TEST_F(SceneHelpersTest, SetFaceSwapsOnlyTheFaceSlotOfTheBody) {
  SceneObject* object = nullptr;
  CharacterModel& model = Inactive<CharacterModel>(object);
  auto* body = object->AddComponent<engine::MeshRenderer>();
  const auto skin = Named("skin"), normal = Named("normal"), clothes = Named("clothes");
  // The face sits between two other materials and starts as faceMaterials[0], so a swap in the
  // wrong slot would show on either side.
  body->SetSharedMaterials({skin, normal, clothes});
  model.meshRenderer = body;
  model.faceMaterials = {normal, Named("happy"), Named("sad")};
  object->SetActive(true);

  model.SetFace(FaceID::HAPPY);
  EXPECT_EQ(body->sharedMaterials(), (std::vector{skin, model.faceMaterials[1], clothes}));
  // By now the slot holds the happy face instead of the one it started with, and must still be the
  // slot that changes.
  model.SetFace(FaceID::SAD);
  EXPECT_EQ(body->sharedMaterials()[1], model.faceMaterials[2]);
  EXPECT_EQ(skin->AssetPath(), "skin") << "shared materials are swapped, never edited";

  model.TurnOffStandardShadow();
  EXPECT_FALSE(body->castShadows());
  model.TurnOnStandardShadow();
  EXPECT_TRUE(body->castShadows());
}

TEST_F(SceneHelpersTest, HeldItemsKeepTheirLocalOrWorldPlacementAsAsked) {
  SceneObject* object = nullptr;
  CharacterModel& model = Inactive<CharacterModel>(object);
  SceneObject& hand = *SceneObject::Create("RightHand");
  hand.transform().SetPosition({1, 2, 3});
  model.rightHandPoint = &hand.transform();
  object->SetActive(true);

  SceneObject& rose = *SceneObject::Create("Rose");
  rose.transform().SetPosition({0.5f, 0, 0});
  // With false the rose keeps its local offset, so it ends up at the hand plus that offset: (1, 2,
  // 3) + (0.5, 0, 0) = (1.5, 2, 3).
  model.AttachedToRightHand(&rose, false);
  EXPECT_EQ(rose.transform().parent(), &hand.transform());
  EXPECT_EQ(rose.transform().position(), glm::vec3(1.5f, 2, 3));

  SceneObject& gun = *SceneObject::Create("Gun");
  gun.transform().SetPosition({0.5f, 0, 0});
  // With true the world position survives the new parent, so the gun stays where it was even
  // though the hand is elsewhere.
  model.AttachedToRightHand(&gun, true);
  EXPECT_EQ(gun.transform().position(), glm::vec3(0.5f, 0, 0));
}

TEST_F(SceneHelpersTest, TheDragLineFollowsItsPointsAndOnlyTouchesTheMaterialForANewColour) {
  SceneObject* object = nullptr;
  DragController& drag = Inactive<DragController>(object);
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->SetUseWorldSpace(false);
  auto lineMaterial = std::make_shared<engine::Material>("SimpleLit");
  lineMaterial->SetColor({1, 0, 0, 1});
  line->SetSharedMaterial(lineMaterial);
  SceneObject& first = *SceneObject::Create("First");
  SceneObject& second = *SceneObject::Create("Second");
  first.transform().SetParent(&object->transform(), false);
  second.transform().SetParent(&object->transform(), false);
  drag.lineRenderer = line;
  drag.firstPoint = &first.transform();
  drag.secondPoint = &second.transform();
  object->SetActive(true);

  // The starting colour is taken from the line's material on activation, before any SetColor call.
  EXPECT_EQ(drag.lastColor, (engine::Color{1, 0, 0, 1}));
  ASSERT_EQ(line->positionCount(), 2);
  drag.SetPosition({2, 0, 1});
  // SetPosition leaves the drawn line alone; SetOffset is the call that writes both ends. Callers
  // moving the line therefore set the position first and the offset after it.
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0)) << "the line waits for the next offset";
  drag.SetOffset({0, 0, 3});
  EXPECT_EQ(line->GetPosition(0), glm::vec3(2, 0, 1));
  // The far end is position plus offset: (2, 0, 1) + (0, 0, 3) = (2, 0, 4).
  EXPECT_EQ(line->GetPosition(1), glm::vec3(2, 0, 4));

  drag.SetColor({0, 1, 0, 1});
  EXPECT_EQ(drag.material->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(lineMaterial->color(), (engine::Color{1, 0, 0, 1})) << "the line's own instance is coloured";
  drag.material->SetColor({0, 0, 1, 1});  // someone else recoloured it
  // Asks for the green that was set last, so the call does nothing and the blue written directly
  // stays. The comparison is with the remembered colour, not with what the material holds now.
  drag.SetColor({0, 1, 0, 1});
  EXPECT_EQ(drag.material->color(), (engine::Color{0, 0, 1, 1}));
}

// Clips call the receivers by name; every method reaches its own callback and no other.
TEST_F(SceneHelpersTest, AnimationEventsReachTheirCallbacksByName) {
  // All three receivers sit on one object, so each message is offered to each of them, and a
  // callback raised by the wrong one would appear in the list.
  SceneObject& character = *SceneObject::Create("Character");
  auto* human = character.AddComponent<HumanAnimationCatcher>();
  auto* solider = character.AddComponent<SoliderAnimationCatcher>();
  auto* zombie = character.AddComponent<ZombieAnimationCatcher>();
  std::vector<std::string> raised;
  // The name is captured by value because the parameter is gone by the time the callback runs; the
  // list is captured by reference so that all callbacks fill the same one.
  auto record = [&](std::string name) { return [&raised, name] { raised.push_back(name); }; };
  human->WinEndEvent = record("human.WinEnd");
  human->ReceivingEndEvent = record("human.ReceivingEnd");
  human->SlapHitEvent = record("human.SlapHit");
  human->ThrowEvent = record("human.Throw");
  solider->CatchedEvent = record("solider.Catched");
  solider->DeadEndEvent = record("solider.DeadEnd");
  zombie->GiveItemEndEvent = record("zombie.GiveItemEnd");
  zombie->DeadEndEvent = record("zombie.DeadEnd");

  // All six messages must report a receiver, although four entries are recorded: the result says
  // that some method took the message, not that a callback ran.
  for (const char* event : {"OnReceiveItemEndEvent", "OnSlappingHit", "OnCatchedEvent", "OnGiveItemEndEvent",
                            "OnThrowEvent", "OnWriteEndEvent"})
    EXPECT_TRUE(character.SendMessage(event)) << event;
  EXPECT_EQ(raised,
            (std::vector<std::string>{"human.ReceivingEnd", "human.SlapHit", "solider.Catched", "zombie.GiveItemEnd"}))
      << "empty callbacks are skipped, and no human clip raises its throw callback";

  raised.clear();
  // One event name can reach several receivers; the entries come in the order the components were
  // added.
  character.SendMessage("OnDeadEndEvent");
  EXPECT_EQ(raised, (std::vector<std::string>{"solider.DeadEnd", "zombie.DeadEnd"}))
      << "a human's death raises nothing";
  raised.clear();
  character.SendMessage("OnWinEndEvent");
  EXPECT_EQ(raised, (std::vector<std::string>{"human.WinEnd"}));
}

TEST_F(SceneHelpersTest, TheDirectionPointerScalesTheDragAndLooksAlongIt) {
  auto* controller = SceneObject::Create("Controller")->AddComponent<CharacterDirController>();
  SceneObject& pointer = *SceneObject::Create("Pointer");
  pointer.transform().SetParent(&controller->transform(), false);
  controller->pointer = &pointer.transform();

  controller->MoveTo({1, 0, 1}, 2);
  // The drag is scaled evenly, 1 becoming 12.5 on both axes, so its direction is kept.
  EXPECT_EQ(pointer.transform().localPosition(), glm::vec3(12.5f, 0, 12.5f));
  // Turning +z by the pointer's rotation gives the way it faces, which is compared with the drag
  // at unit length.
  const glm::vec3 facing = pointer.transform().localRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::distance(facing, glm::normalize(glm::vec3(1, 0, 1))), 0.f, 1e-5f);

  // A zero drag has no direction, and normalising it would divide by zero. The pointer must return
  // to the origin with a rotation that is still a number.
  controller->MoveTo({0, 0, 0}, 2);
  EXPECT_EQ(pointer.transform().localPosition(), glm::vec3(0));
  EXPECT_FALSE(std::isnan(pointer.transform().localRotation().w));

  controller->Hide();
  EXPECT_FALSE(pointer.activeSelf());
  controller->Show();
  EXPECT_TRUE(pointer.activeSelf());
}

TEST_F(SceneHelpersTest, RawTouchQueriesAnswerForTouchesThatExistAndFalseOtherwise) {
  std::vector<engine::Touch> touches{{0, {100, 200}, {0, 0}, engine::TouchPhase::Began, 1}};
  engine::Input::BeginFrame(&touches);
  // The index does not matter here: 5 is answered with true because there is a touch at all, and
  // the last check gets false for 0 once there is none.
  EXPECT_TRUE(InputWrapper::IsTouchOnScreen(5));
  EXPECT_EQ(InputWrapper::TouchCount(), 1);
  EXPECT_TRUE(InputWrapper::GetTouchDown(0));
  EXPECT_FALSE(InputWrapper::GetTouchUp(0));
  EXPECT_EQ(InputWrapper::GetTouchPosition(0), glm::vec3(100, 200, 0));
  // One below and one above the single valid index 0. Queries outside the range answer false or a
  // zero position instead of failing.
  for (int missing : {-1, 1}) {
    EXPECT_FALSE(InputWrapper::GetTouchDown(missing));
    EXPECT_FALSE(InputWrapper::GetTouchUp(missing));
    EXPECT_FALSE(InputWrapper::IsPointerOverUI(missing));
    EXPECT_EQ(InputWrapper::GetTouchPosition(missing), glm::vec3(0));
  }

  // A cancelled touch counts as released, so code waiting for the finger to lift also gets its
  // answer when the system ends the touch.
  touches[0].phase = engine::TouchPhase::Canceled;
  engine::Input::BeginFrame(&touches);
  EXPECT_TRUE(InputWrapper::GetTouchUp(0));
  EXPECT_FALSE(InputWrapper::GetTouchDown(0));

  std::vector<engine::Touch> none;
  engine::Input::BeginFrame(&none);
  EXPECT_FALSE(InputWrapper::IsTouchOnScreen(0));
}

TEST_F(SceneHelpersTest, ScreenPointsBecomePointsOnTheGroundPlaneOfTheMainCamera) {
  SceneObject& cameraObject = *SceneObject::Create("Main Camera");
  cameraObject.transform().SetPosition({1, 2, -10});
  auto* camera = cameraObject.AddComponent<engine::Camera>();
  // InputWrapper is given no camera, so it depends on one being marked as main.
  camera->SetMainCamera(true);

  // The plane meant here is z = 0, ten units in front of the camera along z; the height of -1 is
  // free.
  const glm::vec3 ground(3, -1, 0);
  const glm::vec3 screen = camera->WorldToScreenPoint(ground);
  // The depth is passed as 0 and not as screen.z, so the conversion has to find the plane by
  // itself.
  const glm::vec3 world = InputWrapper::ConvertToWorldPoint({screen.x, screen.y, 0});
  // The point went through the projection and back in floats, hence a tolerance instead of
  // equality.
  EXPECT_NEAR(glm::distance(world, ground), 0.f, 1e-3f);
}

}  // namespace
