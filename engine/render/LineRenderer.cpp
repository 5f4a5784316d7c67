/*
 * Turns a list of points into a ribbon mesh. WorldPoints gives each point its world position,
 * width and colour, Settings gathers the shape options and the view, and BuildStrip makes the mesh
 * from both. CollectDraws does this into strip_ for the camera being drawn, while BakeMesh fills
 * the caller's mesh and can move it into local space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

OSTRAK_REGISTER(LineRenderer, "LineRenderer") {
  type.Base<Renderer>();
  type.Field("positions", &LineRenderer::positions_);
  type.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
  type.Field("startWidth", &LineRenderer::startWidth_);
  type.Field("endWidth", &LineRenderer::endWidth_);
  type.Field("widthMultiplier", &LineRenderer::widthMultiplier_);
  type.Field("startColor", &LineRenderer::startColor_);
  type.Field("endColor", &LineRenderer::endColor_);
  type.Field("alignment", &LineRenderer::alignment_);
  type.Field("textureMode", &LineRenderer::textureMode_);
  type.Field("loop", &LineRenderer::loop_);
  type.Field("numCapVertices", &LineRenderer::numCapVertices_);
}

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() const { return DefaultMaterialFor("Line"); }

// A negative count empties the list; cast directly, it would become a huge size.
void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : glm::vec3(0);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

// Blends by distance along the line, not by index. Points at x = 0, 1 and 4 give along 0, 1, 4 and
// t 0, 0.25, 1; with widths 0.1 to 0.5 the middle one is 0.2 wide before the multiplier. Distances
// are measured between the stored positions, before toWorld is applied.
std::vector<StripPoint> LineRenderer::WorldPoints() const {
  std::vector<StripPoint> points;
  if (positions_.empty()) return points;
  const glm::mat4 toWorld = useWorldSpace_ ? glm::mat4(1) : transform().localToWorldMatrix();
  std::vector<float> along(positions_.size(), 0.f);
  for (size_t i = 1; i < positions_.size(); ++i)
    along[i] = along[i - 1] + glm::distance(positions_[i - 1], positions_[i]);
  const float total = along.back();
  for (size_t i = 0; i < positions_.size(); ++i) {
    // When all points coincide the total is 0, so t goes by index instead: 0, 0.5, 1 for three
    // points. The max keeps a single point from dividing by zero and gives it the start values.
    const float t = total > 0 ? along[i] / total : static_cast<float>(i) / std::max<size_t>(positions_.size() - 1, 1);
    points.push_back({glm::vec3(toWorld * glm::vec4(positions_[i], 1)),
                      (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_,
                      LerpColor(startColor_, endColor_, t)});
  }
  return points;
}

StripSettings LineRenderer::Settings(const Camera* camera) const {
  StripSettings s;
  s.alignment = alignment_;
  s.textureMode = textureMode_;
  s.loop = loop_;
  s.capVertices = numCapVertices_;
  s.normal = -transform().forward();
  if (alignment_ == LineAlignment::View) {
    if (camera) {
      s.viewPosition = camera->transform().position();
      s.viewDirection = camera->transform().forward();
      s.orthographicView = camera->orthographic();
    } else {
      // Without a camera there is nothing to face, so the ribbon lies flat with a fixed normal,
      // replacing the transform's one set above.
      s.alignment = LineAlignment::TransformZ;
      s.normal = {0, 0, -1};
    }
  }
  return s;
}

void LineRenderer::BakeMesh(Mesh& mesh, const Camera* camera, bool useTransform) const {
  // Camera::main() may also give none; Settings handles that.
  BuildStrip(WorldPoints(), Settings(camera ? camera : Camera::main()), mesh);
  if (!useTransform) return;
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  std::vector<glm::vec3> vertices = mesh.vertices(), normals = mesh.normals();
  for (glm::vec3& v : vertices) v = glm::vec3(toLocal * glm::vec4(v, 1));
  // A w of 0 keeps the translation out of directions, and normalizing undoes the length change a
  // scaled transform brings.
  for (glm::vec3& n : normals) n = glm::normalize(glm::vec3(toLocal * glm::vec4(n, 0)));
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
}

Bounds LineRenderer::bounds() const {
  const auto points = WorldPoints();
  if (points.empty()) return Renderer::bounds();
  // Starts at the first point, so the world origin is not drawn into the box.
  Bounds b{points.front().position, glm::vec3(0)};
  float widest = 0;
  for (const StripPoint& p : points) {
    b.Encapsulate(p.position);
    widest = std::max(widest, p.width);
  }
  // The ribbon reaches half its width to either side of its points, so the box grows by half the
  // widest one on every axis.
  b.extents += glm::vec3(widest * 0.5f);
  return b;
}

void LineRenderer::CollectDraws(RenderContext& context) {
  BuildStrip(WorldPoints(), Settings(&context.camera), strip_);
  if (strip_.vertexCount() == 0) return;
  // The strip is already in world space, hence the identity matrix. That matrix carries no
  // position, so the sort point is taken from the strip's centre.
  DrawCommand command = MakeCommand(&strip_, 0, 0, glm::mat4(1));
  command.sortPoint = strip_.bounds().center;
  context.commands.push_back(command);
}

}  // namespace engine
