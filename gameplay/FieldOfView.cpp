/*
 * Tests whether a point lies in a horizontal opening ahead of the node, and builds a fan mesh of
 * that opening. CheckHit needs only angle and the transform, never the mesh. SetupFOV changes the
 * numbers alone, so a fan already built keeps its shape until UpdateMesh runs again.
 */
#include "gameplay/FieldOfView.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(FieldOfView, "FieldOfView") {
  type.Base<engine::Component>();
  type.Field("meshFilter", &FieldOfView::meshFilter);
  type.Field("meshRenderer", &FieldOfView::meshRenderer);
  type.Field("range", &FieldOfView::range);
  type.Field("angle", &FieldOfView::angle);
  type.Field("count", &FieldOfView::count);
  type.Method("UpdateMesh", &FieldOfView::UpdateMesh);
  type.Method("ClearMesh", &FieldOfView::ClearMesh);
}

// Height is ignored. At angle 90, local (1, 0, 2) has an elevation of about 63.4, and 26.6 < 45 is
// a hit; (2, 0, 1) gives 63.4 < 45 and misses.
bool FieldOfView::CheckHit(const glm::vec3& position) const {
  const glm::vec3 local = transform().InverseTransformPoint(position);
  if (local.z <= 0) return false;
  const float elevation =
      local.x == 0 ? 90.f : std::atan(local.z / std::abs(local.x)) * engine::Mathf::kRad2Deg;  // from the side axis
  return 90.f - elevation < angle / 2.f;
}

void FieldOfView::SetupFOV(float newRange, float newAngle) {
  range = newRange;
  angle = newAngle;
}

void FieldOfView::UpdateMesh() {
  if (!meshFilter || count < 1) {
    Ostrak::Logger::Error("A sight cone needs a mesh filter and at least one segment", "[FieldOfView]", &sceneObject());
    return;
  }
  if (!mesh) {
    mesh = std::make_shared<engine::Mesh>();
    meshFilter->SetSharedMesh(mesh);
  }
  // The fan is drawn in the mesh holder's frame, which need not be this node's.
  const glm::vec3 forward = meshFilter->transform().InverseTransformDirection(transform().forward());
  std::vector<glm::vec3> vertices{glm::vec3(0)};
  // A fan of count segments needs count + 1 rim points: angle 180 and count 10 give -90 to 90
  // degrees in steps of 18.
  for (int i = 0; i <= count; ++i) {
    const float degrees = angle / static_cast<float>(count) * static_cast<float>(i) - angle / 2.f;
    vertices.push_back(engine::AngleAxis(degrees, {0, 1, 0}) * forward * range);
  }
  std::vector<uint32_t> triangles;
  for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i) triangles.insert(triangles.end(), {i + 1, i + 2, 0});
  mesh->Clear();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
}

// The reset matters because UpdateMesh assigns a mesh to the filter only when it holds none
// itself.
void FieldOfView::ClearMesh() {
  if (meshFilter) meshFilter->SetSharedMesh(nullptr);
  mesh.reset();
}
