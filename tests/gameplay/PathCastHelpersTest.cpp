/*
 * Checks the helpers that turn an object flat towards a point, and the callback wrapper tied to an
 * owner's life. Each facing case goes through both TurnFlatToward, which changes a transform, and
 * FlatLookRotation, which returns a rotation, and both have to give the same expected forward
 * vector. Both fixtures hold the world as a member, so it exists before a test body creates its
 * objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "gameplay/AliveCallback.h"
#include "gameplay/FlatFacing.h"

namespace {

glm::vec3 FlatFacingForward(const glm::quat& rotation) { return rotation * glm::vec3(0, 0, 1); }

struct FlatFacingCase {
  const char* name;
  glm::vec3 point;
  glm::vec3 forward;  // expected; the start rotation's when the point gives no way to face
};

class FlatFacingTest : public ::testing::TestWithParam<FlatFacingCase> {
 protected:
  engine::World world;
};

TEST_P(FlatFacingTest, TurnsAboutTheVerticalAxisOnly) {
  const FlatFacingCase& check = GetParam();
  engine::Transform& turned = engine::SceneObject::Create("Walker")->transform();
  turned.SetPosition({1, 0.5f, 1});
  // A quarter turn about y takes the forward (0, 0, 1) to (1, 0, 0), which is what the cases that
  // keep the turn expect.
  const glm::quat start = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  turned.SetRotation(start);

  TurnFlatToward(turned, turned.position() + check.point);
  const glm::vec3 forward = FlatFacingForward(turned.rotation());
  // Forward vectors are compared, not quaternions, because a quaternion and its negative describe
  // the same rotation.
  EXPECT_NEAR(glm::distance(forward, check.forward), 0, 1e-5f) << check.name;

  const glm::quat looked = FlatLookRotation(turned.position(), turned.position() + check.point, start);
  EXPECT_NEAR(glm::distance(FlatFacingForward(looked), check.forward), 0, 1e-5f) << check.name;
}

INSTANTIATE_TEST_SUITE_P(
    Points, FlatFacingTest,
    ::testing::Values(FlatFacingCase{"ahead on the ground", {0, 0, -2}, {0, 0, -1}},
                      FlatFacingCase{"higher up, to the side", {3, 4, 0}, {1, 0, 0}},
                      FlatFacingCase{"lower down, diagonally", {-1, -2, 1}, glm::normalize(glm::vec3(-1, 0, 1))},
                      FlatFacingCase{"right above keeps the turn", {0, 3, 0}, {1, 0, 0}},
                      FlatFacingCase{"on the spot keeps the turn", {0, 0, 0}, {1, 0, 0}}));

class AliveCallbackTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(AliveCallbackTest, ReachesItsOwnerOnlyWhileTheOwnerLives) {
  engine::SceneObject* owner = engine::SceneObject::Create("Listener");
  int calls = 0;
  const std::function<void()> callback = WhileAlive(*owner, [&calls](engine::SceneObject&) { ++calls; });

  callback();
  EXPECT_EQ(calls, 1);
  // The owner pointer dangles from here on, so only the callback may be used.
  engine::DestroyImmediate(owner);
  callback();
  EXPECT_EQ(calls, 1) << "a clip's event after the owner is gone must not reach it";
}

}  // namespace
