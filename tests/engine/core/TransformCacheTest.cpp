// Cached world placements: whatever changes above a transform (its own local values, a parent's or
// grandparent's, a new parent, scene data read into it), the next read agrees with the placement
// composed afresh from the local values.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using engine::SceneObject;
using engine::Transform;

// The reference every check is measured against. It reads only local values and the parent link,
// multiplying up the chain until parent() is null, so it asks for no world-space value that a
// cache could have left stale.
glm::mat4 ComposedAfresh(const Transform& t) {
  // With column vectors the rightmost factor acts first: scale, then rotation, then translation.
  // Another order would let the scale stretch the object's own position.
  const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1), t.localScale());
  return t.parent() ? ComposedAfresh(*t.parent()) * local : local;
}

class TransformCache : public ::testing::Test {
 protected:
  // gtest runs this before each test, and the table of changes calls it again for each row. All
  // four pointers are replaced each time, so a Transform pointer saved before the call no longer
  // belongs to the tested layout.
  void SetUp() override {
    world.CreateScene("Main");
    grandparent = &SceneObject::Create("Grandparent")->transform();
    parent = &SceneObject::Create("Parent")->transform();
    child = &SceneObject::Create("Child")->transform();
    other = &SceneObject::Create("Other")->transform();
    // Passing false keeps the local values, so the positions set below are offsets within each
    // parent.
    parent->SetParent(grandparent, false);
    child->SetParent(parent, false);
    grandparent->SetLocalPosition({1, 2, 3});
    parent->SetLocalPosition({0, 1, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    child->SetLocalPosition({2, 0, 0});
    other->SetLocalPosition({-5, 0, 0});
    // The scale of 2 makes a move under this object visible in both the size and the offset of
    // whatever is moved.
    other->SetLocalScale({2, 2, 2});
  }

  static void ExpectAgrees(const Transform& t) {
    const glm::mat4 expected = ComposedAfresh(t);
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) EXPECT_NEAR(t.localToWorldMatrix()[column][row], expected[column][row], 1e-5f);
    // The fourth column of the matrix holds the translation.
    const glm::vec3 position(expected[3]);
    EXPECT_NEAR(glm::distance(t.position(), position), 0, 1e-5f);
    // The rotation and scale carry the matrix's axes.
    for (int axis = 0; axis < 3; ++axis) {
      // Each of the first three columns is a rotated unit axis stretched by the scale, so an axis
      // scaled by 2 gives a column of length 2. Rebuilding it from rotation() and lossyScale()
      // ties those two readings to the same matrix.
      glm::vec3 unit(0);
      unit[axis] = 1;
      const glm::vec3 fromMatrix = glm::vec3(expected[axis]);
      EXPECT_NEAR(glm::distance(t.rotation() * unit * t.lossyScale()[axis], fromMatrix), 0, 1e-4f) << "axis " << axis;
    }
  }

  engine::World world;

 public:  // reached by the table of changes
  // Test bodies belong to classes derived from this fixture, and C++ bars them from protected
  // members through a plain TransformCache&, which is what the table's lambdas receive.
  Transform* grandparent = nullptr;
  Transform* parent = nullptr;
  Transform* child = nullptr;
  Transform* other = nullptr;
};

TEST_F(TransformCache, EveryChangeAboveAReadTransformReachesItsNextRead) {
  struct Change {
    const char* what;
    std::function<void(TransformCache&)> apply;
    // False only for a row that should leave the child's world position where it was.
    bool movesChild = true;
  };
  const Change changes[] = {
      {"grandparent moved",
       [](TransformCache& f) {
         f.grandparent->SetLocalPosition({4, 0, -1});
       }},
      {"grandparent turned",
       [](TransformCache& f) {
         f.grandparent->SetLocalEulerAngles({30, 0, 10});
       }},
      // Uniform: under a turned parent an uneven scale skews, which a lossy scale cannot say.
      {"grandparent scaled",
       [](TransformCache& f) {
         f.grandparent->SetLocalScale({3, 3, 3});
       }},
      {"parent set in world space",
       [](TransformCache& f) {
         f.parent->SetPosition({7, 7, 7});
       }},
      {"parent rotated in world space",
       [](TransformCache& f) { f.parent->SetRotation(glm::quat(glm::vec3(0.3f, 0.2f, 0.1f))); }},
      {"parent translated",
       [](TransformCache& f) {
         f.parent->Translate({0, 0, 2});
       }},
      {"parent rotated about an axis",
       [](TransformCache& f) {
         f.parent->Rotate({0, 0, 1}, 45, engine::Space::World);
       }},
      {"parent looking elsewhere",
       [](TransformCache& f) {
         f.parent->LookAt({10, 0, 0});
       }},
      {"parent moved under a scaled object, keeping its world placement",
       [](TransformCache& f) { f.parent->SetParent(f.other, true); }, false},
      {"parent moved under a scaled object, keeping its local values",
       [](TransformCache& f) { f.parent->SetParent(f.other, false); }},
      {"parent detached to the root", [](TransformCache& f) { f.parent->SetParent(nullptr, false); }},
      {"child moved under another object", [](TransformCache& f) { f.child->SetParent(f.other, false); }},
      {"child moved itself",
       [](TransformCache& f) {
         f.child->SetLocalPosition({0, -3, 1});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Every row starts from the same layout; otherwise the changes would pile up and a failure
    // could come from an earlier row.
    SetUp();
    ExpectAgrees(*child);  // read first, so the change has a cached placement to invalidate
    const glm::vec3 before = child->position();
    change.apply(*this);
    ExpectAgrees(*child);
    ExpectAgrees(*parent);
    // Without this, a change that did nothing would pass, since an untouched cache also agrees
    // with the fresh composition.
    if (change.movesChild) {
      EXPECT_NE(child->position(), before) << "the change moved the child";
    }
    // Three rows make this object a new parent, which must not disturb its own placement.
    ExpectAgrees(*other);
  }
}

TEST_F(TransformCache, KeepingTheWorldPlacementOnReparentingKeepsItExactly) {
  const glm::vec3 position = child->position();
  const glm::quat rotation = child->rotation();
  // The new parent has scale 2, so the child's local scale has to become 0.5 for its world scale
  // to stay 1.
  child->SetParent(other, true);
  EXPECT_NEAR(glm::distance(child->position(), position), 0, 1e-5f);
  // q and -q are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(child->rotation(), rotation)), 1, 1e-5f);
  EXPECT_NEAR(glm::distance(child->lossyScale(), glm::vec3(1)), 0, 1e-5f);
}

TEST_F(TransformCache, AnUnchangedPlacementKeepsItsVersionAndAChangeAboveMovesIt) {
  const uint64_t version = child->worldVersion();
  // Reading alone must not move the version, or a holder of it would see changes that never
  // happened.
  EXPECT_EQ(child->worldVersion(), version);
  other->SetLocalPosition({3, 3, 3});
  EXPECT_EQ(child->worldVersion(), version) << "an unrelated object changed";
  // The change is two levels up, so it has to pass through the parent to reach the child's
  // version.
  grandparent->SetLocalPosition({3, 3, 3});
  EXPECT_NE(child->worldVersion(), version);
}

TEST_F(TransformCache, ACopyOfAReadObjectStandsWhereItsDataPutsIt) {
  // Reading first gives the source a cached placement, which would be wrong for a copy standing
  // under a different parent.
  ExpectAgrees(*child);
  SceneObject* copy = engine::Instantiate(child->sceneObject(), other);
  ExpectAgrees(copy->transform());
  // The copy keeps the local offset (2, 0, 0). Doubled by the new parent's scale it is 4, and from
  // -5 that lands at -1.
  EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(-5 + 4, 0, 0)), 0, 1e-5f);
}

}  // namespace
