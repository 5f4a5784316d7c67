#pragma once
// A collider's Bullet shape at a given scale. Internal to the physics module.
#include <memory>

#include <btBulletCollisionCommon.h>

namespace engine::physics {

struct BulletShape {
  // Triangle storage of a triangle-mesh shape; declared first so it outlives the shape.
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  // Used to share the body's mass among its colliders.
  float volume = 0;
  // Triangle meshes cannot be part of a moving compound.
  bool concave = false;
};

}  // namespace engine::physics
