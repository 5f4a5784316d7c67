/*
 * Checks how Utils empties a parent transform, either at once or at the end of the frame. The
 * fixture builds a parent whose children carry a witness component, and each witness writes its
 * object's name into a list owned by the fixture when it is destroyed. The tests then compare the
 * child count, the active flag and that list before and after running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/Utils.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {

// Notes the order in which children go.
class DestructionWitness : public engine::Component {
  OSTRAK_OBJECT(DestructionWitness)

 public:
  void OnDestroy() override { order->push_back(sceneObject().name()); }
  // Not owned. It has to be set before the object is destroyed, because OnDestroy dereferences it
  // without a check.
  std::vector<std::string>* order = nullptr;
};

}  // namespace services_test

OSTRAK_REGISTER(services_test::DestructionWitness, "ServicesTest.DestructionWitness") {
  type.Base<engine::Component>();
}

namespace services_test {
namespace {

using Ostrak::Utils;

class UtilsSceneTest : public ServicesTest {
 protected:
  engine::Transform& ParentWithChildren(int count) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    for (int i = 0; i < count; ++i) {
      engine::SceneObject* child = engine::SceneObject::Create("child" + std::to_string(i));
      // The witness is connected as soon as it is added, so no child can be destroyed while its
      // pointer is still null.
      child->AddComponent<DestructionWitness>()->order = &destroyed;
      child->transform().SetParent(&parent->transform());
    }
    return parent->transform();
  }
  std::vector<std::string> destroyed;
};

TEST_F(UtilsSceneTest, RemovingAllChildrenAtOnceGoesLastChildFirst) {
  engine::Transform& parent = ParentWithChildren(3);
  Utils::RemoveAllChildren(parent);
  EXPECT_EQ(parent.childCount(), 0);
  // Going from the last index down means a removal does not shift the children still to be
  // visited.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"child2", "child1", "child0"}));
}

TEST_F(UtilsSceneTest, RemovingLaterDeactivatesNowAndDestroysAtTheEndOfTheFrame) {
  engine::Transform& parent = ParentWithChildren(2);
  // The reference tests false once its object is destroyed, which lets the test look at the child
  // on both sides of the frame end without holding a dangling pointer.
  const engine::Ref<engine::SceneObject> first(&parent.GetChild(0)->sceneObject());
  Utils::RemoveAllChildren(parent, false);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(UtilsSceneTest, DestroyingChildrenWaitsForTheEndOfTheFrame) {
  engine::Transform& parent = ParentWithChildren(2);
  Utils::DestroyChildren(parent);
  // The children still count as attached until the frame ends, so code that runs in the same frame
  // sees the old number.
  EXPECT_EQ(parent.childCount(), 2);
  RunFrames(1);
  EXPECT_EQ(parent.childCount(), 0);
  // Only the number is checked here, so this test does not fix a destruction order for
  // DestroyChildren.
  EXPECT_EQ(destroyed.size(), 2u);
}

}  // namespace
}  // namespace services_test
