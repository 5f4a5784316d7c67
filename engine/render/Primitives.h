#pragma once
// The primitive shapes, shared by every mesh filter that names one: Cube (1 unit), Sphere (diameter
// 1), Capsule (height 2, radius 0.5, along y), Cylinder (height 2, radius 0.5, along y), Plane
// (10 x 10 in x-z, facing +y) and Quad (1 x 1 in x-y, facing -z, towards a camera looking along +z).
#include <memory>
#include <string_view>

namespace engine {

class Mesh;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Primitives {
 public:
  static const std::shared_ptr<Mesh>& Get(PrimitiveType type);
  // By name ("Cube", "Sphere", ...); none for another name.
  static std::shared_ptr<Mesh> Find(std::string_view name);
};

}  // namespace engine
