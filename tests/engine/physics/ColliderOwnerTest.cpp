// The body a collider moves with, in both worlds, as the hierarchy changes after the collider
// joined: moved under another body, moved to the root, a body added above it, the body disabled,
// enabled again or destroyed.
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics {
namespace {

// Names the body and collider types of one physics world, so the same test code can run against
// either.
struct Bullet3D {
  using Body = Rigidbody;
  using Box = BoxCollider;
};
struct Box2D {
  using Body = physics2d::Rigidbody2D;
  using Box = physics2d::BoxCollider2D;
};

template <class Kit>
class ColliderOwner : public PhysicsTestWorld {
 protected:
  using Body = typename Kit::Body;
  using Box = typename Kit::Box;

  Body& MakeBody(const char* name, const glm::vec3& position) {
    return *Make(name, position).template AddComponent<Body>();
  }
  // The collider starts one unit above its parent: under a body at (0, 10, 0) it is made at (0,
  // 11, 0). It is added after the parent is set, so it can find its body as it joins.
  Box& MakeColliderUnder(Transform& parent) {
    SceneObject& object = Make("Collider", parent.position() + glm::vec3(0, 1, 0));
    object.transform().SetParent(&parent, true);
    return *object.template AddComponent<Box>();
  }
};

using Kits = ::testing::Types<Bullet3D, Box2D>;
// Each typed test below runs once per kit.
TYPED_TEST_SUITE(ColliderOwner, Kits);

TYPED_TEST(ColliderOwner, FollowsTheHierarchyAfterItJoined) {
  auto& first = this->MakeBody("First", {0, 10, 0});
  auto& second = this->MakeBody("Second", {20, 10, 0});
  auto& collider = this->MakeColliderUnder(first.transform());
  EXPECT_EQ(collider.attachedRigidbody(), &first) << "resolved as it joins";

  collider.transform().SetParent(&second.transform(), true);
  // A change to the hierarchy is checked after a step, unlike the first lookup, which needs none.
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), &second) << "moved under another body";

  collider.transform().SetParent(nullptr, true);
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr) << "moved to the root: static";

  SceneObject& holder = this->Make("Holder", {-20, 10, 0});
  collider.transform().SetParent(&holder.transform(), true);
  this->Step();
  // The holder has no body yet, so having a parent is not enough to give the collider an owner.
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  auto* late = holder.template AddComponent<typename TestFixture::Body>();
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), late) << "a body added above it at run time";
}

// The chain is outer body, middle object with its own body, collider. Whenever the inner body
// drops out, ownership passes up to the outer one, and with both gone the collider has none.
TYPED_TEST(ColliderOwner, LeavesABodyThatIsDisabledOrDestroyed) {
  auto& outer = this->MakeBody("Outer", {0, 10, 0});
  SceneObject& middle = this->Make("Middle", {0, 11, 0});
  middle.transform().SetParent(&outer.transform(), true);
  auto* inner = middle.template AddComponent<typename TestFixture::Body>();
  auto& collider = this->MakeColliderUnder(middle.transform());
  EXPECT_EQ(collider.attachedRigidbody(), inner) << "the nearest body above";

  inner->SetEnabled(false);
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), &outer) << "the next body up takes it";
  inner->SetEnabled(true);
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), inner);

  // The pointer is dead from here on, so the checks below compare with the outer body or with
  // null.
  DestroyImmediate(inner);
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), &outer);
  DestroyImmediate(&outer);
  this->Step();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::physics
