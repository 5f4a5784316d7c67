/*
 * Records where a moving object has been and turns that into a ribbon mesh. LateUpdate expires old
 * points and drops new ones, oldest first; StripPoints turns them round into a path from head to
 * tail, which both bounds and CollectDraws rebuild when called.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorBlend.h"
#include "engine/render/Material.h"

namespace engine {

OSTRAK_REGISTER(TrailRenderer, "TrailRenderer") {
  type.Base<Renderer>();
  type.Field("time", &TrailRenderer::time_);
  type.Field("minVertexDistance", &TrailRenderer::minVertexDistance_);
  type.Field("startWidth", &TrailRenderer::startWidth_);
  type.Field("endWidth", &TrailRenderer::endWidth_);
  type.Field("startColor", &TrailRenderer::startColor_);
  type.Field("endColor", &TrailRenderer::endColor_);
  type.Field("emitting", &TrailRenderer::emitting_);
  type.Field("numCapVertices", &TrailRenderer::numCapVertices_);
  type.Field("alignment", &TrailRenderer::alignment_);
}

const std::shared_ptr<Material>& TrailRenderer::DefaultMaterial() const { return DefaultMaterialFor("Line"); }

int TrailRenderer::positionCount() const { return static_cast<int>(points_.size()) + (emitting_ ? 1 : 0); }

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  // Expiry comes before the emitting check, so a trail that stopped emitting still fades away.
  std::erase_if(points_, [&](const TrailPoint& p) { return now - p.birth > time_; });
  if (!emitting_) return;
  const glm::vec3 head = transform().position();
  // The first point is dropped at once. With a distance of 0.1 and steps of 0.04, the next follows
  // on the third step, at 0.12.
  if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance_)
    points_.push_back({head, now});
}

std::vector<StripPoint> TrailRenderer::StripPoints() const {
  std::vector<glm::vec3> path;
  if (emitting_) path.push_back(transform().position());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) path.push_back(it->position);
  std::vector<StripPoint> points;
  // At least 1, so a lone point does not divide by zero. Five points give 4, so the middle one has
  // t = 0.5 and, by default, width 0.1.
  const float count = static_cast<float>(std::max<size_t>(path.size(), 2) - 1);
  for (size_t i = 0; i < path.size(); ++i) {
    const float t = static_cast<float>(i) / count;
    points.push_back({path[i], startWidth_ + (endWidth_ - startWidth_) * t, LerpColor(startColor_, endColor_, t)});
  }
  return points;
}

Bounds TrailRenderer::bounds() const {
  const auto points = StripPoints();
  if (points.empty()) return Renderer::bounds();
  Bounds b{points.front().position, glm::vec3(0)};
  for (const StripPoint& p : points) b.Encapsulate(p.position);
  // The band reaches half its width to either side and may face any direction, so each axis grows
  // by the wider end's half.
  b.extents += glm::vec3(std::max(startWidth_, endWidth_) * 0.5f);
  return b;
}

void TrailRenderer::CollectDraws(RenderContext& context) {
  StripSettings settings;
  settings.alignment = alignment_;
  settings.viewPosition = context.cameraPosition;
  settings.viewDirection = context.cameraForward;
  settings.orthographicView = context.camera.orthographic();
  settings.normal = -transform().forward();
  settings.capVertices = numCapVertices_;
  BuildStrip(StripPoints(), settings, strip_);
  if (strip_.vertexCount() == 0) return;
  // The identity matrix leaves dropped points where they were recorded while the object moves on.
  DrawCommand command = MakeCommand(&strip_, 0, 0, glm::mat4(1));
  command.sortPoint = strip_.bounds().center;
  context.commands.push_back(command);
}

}  // namespace engine
