#pragma once
// Turns a drawn stroke into the mesh of a leg: a square tube of the given thickness along the
// points, lying in the stroke's plane. Only the three faces a side-view camera can see are built
// (the face towards +z is left open), and consecutive segments share their joint so the tube bends
// without gaps.
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

namespace LegDrawGame {

class MeshGenerator {
 public:
  MeshGenerator() = delete;

  // Clears the mesh and fills it with the tube along points, length thick; a stroke of fewer than
  // two points gives a mesh with no visible triangle.
  static void Generate3DLine(const std::vector<glm::vec3>& points, engine::Mesh& mesh, float length);
};

}  // namespace LegDrawGame
