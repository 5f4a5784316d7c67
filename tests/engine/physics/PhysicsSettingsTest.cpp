// ProjectSettings/Physics.json: what it sets, and how bad documents are turned away.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestWorld.h"
#include "engine/app/PhysicsStartup.h"
#include "engine/core/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine::physics {
namespace {

using PhysicsSettingsTest = PhysicsTestWorld;

// The layer names in the document are looked up in the table the fixture's constructor loads, so
// each has to be in that list. The values differ from the defaults checked elsewhere, such as
// gravity -9.81 and spin cap 7, so a key that was skipped shows up as a mismatch.
TEST_F(PhysicsSettingsTest, ReadsGravityLimitsAndTheMatrixByLayerName) {
  ASSERT_TRUE(testing_support::Succeeded(PhysicsSettings::Load(Json::parse(R"({
    "gravity": [0, -15, 0], "gravity2D": [0, -5], "defaultMaxAngularVelocity": 3, "queriesHitTriggers": false,
    "solverIterations": 4, "velocityIterations2D": 6, "positionIterations2D": 8,
    "ignoreLayerCollisions": [["Item", "Character"]],
    "layerCollidesOnlyWith": {"Ghost": ["Ground", "Wall"]}
  })"))));
  const PhysicsSettings& settings = PhysicsSettings::Current();
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -15, 0));
  EXPECT_EQ(settings.gravity2D, glm::vec2(0, -5));
  EXPECT_EQ(settings.defaultMaxAngularVelocity, 3);
  EXPECT_FALSE(Physics::queriesHitTriggers());
  EXPECT_EQ(settings.positionIterations2D, 8);
  const int item = Layer("Item"), character = Layer("Character"), ghost = Layer("Ghost");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(item, character));
  // The pair is written once, Item first, yet has to hold from both sides.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(character, item));
  // Ignoring a pair of layers must leave a layer's collisions with itself alone.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(item, item));
  EXPECT_TRUE(LayerCollisionMatrix::Collides(ghost, Layer("Ground")));
  // Wall has no entry of its own, so asking from its side shows that Ghost's list was mirrored.
  EXPECT_TRUE(LayerCollisionMatrix::Collides(Layer("Wall"), ghost));
  EXPECT_FALSE(LayerCollisionMatrix::Collides(ghost, character));
  // Ghost is missing from its own list, so two ghosts pass through each other.
  EXPECT_FALSE(LayerCollisionMatrix::Collides(ghost, ghost));
  // Comparing the whole mask catches an extra layer that the pair checks above don't ask about.
  EXPECT_EQ(LayerCollisionMatrix::CollisionMask(ghost), Layers::GetMask({"Ground", "Wall"}));
}

TEST_F(PhysicsSettingsTest, RejectsUnusableDocumentsAndKeepsWhatWasThere) {
  // A good document goes in first, with values unlike the defaults, so the loop below can tell
  // settings that were kept from settings that were reset.
  ASSERT_TRUE(testing_support::Succeeded(
      PhysicsSettings::Load(Json::parse(R"({"gravity": [0, -2, 0], "ignoreLayerCollisions": [["Item", "Wall"]]})"))));
  struct Case {
    const char* document;
    const char* error;
  };
  // Each row breaks one rule, and the message is compared in full. It starts with the key, then
  // the place inside it: [0] for an array entry, .Ghost for a named one. An iteration count of 0
  // sits just under its range of 1 to 100.
  const Case cases[] = {
      {R"([])", "expected a JSON object"},
      {R"({"gravity": [0, -1]})", "gravity: expected 3 numbers"},
      {R"({"gravity2D": ["down", 1]})", "gravity2D: expected numbers"},
      {R"({"defaultMaxAngularVelocity": -1})", "defaultMaxAngularVelocity: expected a number of at least 0"},
      {R"({"queriesHitTriggers": 1})", "queriesHitTriggers: expected true or false"},
      {R"({"positionIterations2D": 0})", "positionIterations2D: expected a whole number from 1 to 100"},
      {R"({"ignoreLayerCollisions": [["Item"]]})", "ignoreLayerCollisions[0]: expected two layer names"},
      {R"({"ignoreLayerCollisions": [["Item", "Lava"]]})", "ignoreLayerCollisions[0]: \"Lava\" is not a layer"},
      {R"({"layerCollidesOnlyWith": {"Ghost": "Ground"}})",
       "layerCollidesOnlyWith.Ghost: expected an array of layer names"},
      {R"({"layerCollidesOnlyWith": {"Nowhere": []}})", "layerCollidesOnlyWith.Nowhere: \"Nowhere\" is not a layer"},
  };
  for (const Case& c : cases) {
    const Status refused = PhysicsSettings::Load(Json::parse(c.document));
    EXPECT_FALSE(refused) << c.document;
    EXPECT_EQ(refused.error(), c.error) << c.document;
    // The cases share one set of settings, so anything a refused document had half applied would
    // show here.
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -2, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layer("Item"), Layer("Wall")));
  }
}

TEST_F(PhysicsSettingsTest, TheProjectFileLoadsAndAMissingOneKeepsTheDefaults) {
  Assets::SetRoot(OSTRAK_ASSETS_DIR);
  const auto layers = Assets::ReadText("ProjectSettings/Layers.json");
  ASSERT_TRUE(layers);
  // The project's own layer table replaces the fixture's before the settings load, because the
  // settings refer to layers by name.
  ASSERT_TRUE(testing_support::Succeeded(Layers::Load(Json::parse(*layers))));
  EXPECT_TRUE(testing_support::Succeeded(PhysicsSettings::LoadProjectFile()));
  EXPECT_EQ(PhysicsSettings::Current().defaultMaxAngularVelocity, 7);
  EXPECT_FALSE(LayerCollisionMatrix::Collides(Layer("Ghost"), Layer("Character")));

  // Without this reset the gravity checked at the end could be left over from the project file.
  PhysicsSettings::Reset();
  Assets::SetRoot(std::filesystem::temp_directory_path() / "ostrak-no-such-assets");
  // A missing file counts as success, unlike a file with bad content.
  EXPECT_TRUE(testing_support::Succeeded(PhysicsSettings::LoadProjectFile()));
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
}

// This is a plain TEST without the fixture, so no physics system exists before StartPhysics runs,
// and the test has to load and clean up the shared state itself.
TEST(PhysicsStartupTest, StartsBothWorldsOrNoneWhenTheSettingsAreBad) {
  World world;
  Assets::SetRoot(OSTRAK_ASSETS_DIR);
  // The layer names come first: the physics settings name layers.
  ASSERT_TRUE(testing_support::Succeeded(Layers::Load(Json::parse(*Assets::ReadText("ProjectSettings/Layers.json")))));
  {
    // The inner block limits the life of the backends: leaving it destroys both systems, and the
    // check after it expects the current one to be gone.
    auto started = StartPhysics(world);
    ASSERT_TRUE(started) << started.error();
    const PhysicsBackends backends = std::move(started).value();
    EXPECT_EQ(PhysicsSystem::Current(), backends.physics.get());
    EXPECT_EQ(physics2d::Physics2DSystem::Current(), backends.physics2d.get());
  }
  EXPECT_EQ(PhysicsSystem::Current(), nullptr);

  const auto root = std::filesystem::temp_directory_path() / "ostrak-bad-physics-settings";
  std::filesystem::create_directories(root / "ProjectSettings");
  // The stream is a temporary, so it closes and flushes at the end of this statement, before
  // StartPhysics reads the file.
  std::ofstream(root / "ProjectSettings" / "Physics.json") << R"({"gravity": "down"})";
  Assets::SetRoot(root);
  const auto none = StartPhysics(world);
  ASSERT_FALSE(none);
  // The message that comes out of startup has the file's path in front of the text Load gives for
  // the key.
  EXPECT_EQ(none.error(), "ProjectSettings/Physics.json: gravity: expected 3 numbers");
  EXPECT_EQ(PhysicsSystem::Current(), nullptr);
  EXPECT_EQ(physics2d::Physics2DSystem::Current(), nullptr);
  std::filesystem::remove_all(root);
  // Settings and layers are static state, so they are put back here for tests that run later in
  // the same process.
  PhysicsSettings::Reset();
  Layers::Reset();
}

}  // namespace
}  // namespace engine::physics
