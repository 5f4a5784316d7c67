/*
 * Each time draws are collected, the object's height above groundHeight_ decides how strong and
 * how large the patch is, and an invisible patch is skipped. One unit quad, built on first use, is
 * stretched and placed by GroundPlacement, which bounds() shares so that the box matches what is
 * drawn.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"

namespace engine {

OSTRAK_REGISTER(BlobShadow, "BlobShadow") {
  type.Base<Renderer>();
  type.Field("size", &BlobShadow::size_);
  type.Field("opacity", &BlobShadow::opacity_);
  type.Field("groundHeight", &BlobShadow::groundHeight_);
  type.Field("fadeHeight", &BlobShadow::fadeHeight_);
  type.Field("offset", &BlobShadow::offset_);
}

namespace {
// Just above the ground, so the patch never fights the floor for depth.
constexpr float kLift = 0.01f;
}  // namespace

const std::shared_ptr<Material>& BlobShadow::DefaultMaterial() const { return DefaultMaterialFor("BlobShadow"); }

// With fadeHeight_ 4 and opacity 1, a height of 1 gives 0.75 and 4 or more gives 0. The kLift
// margin keeps the patch visible when the object dips slightly below ground. A fadeHeight_ of 0
// turns fading off and avoids the division.
float BlobShadow::CurrentOpacity() const {
  const float height = transform().position().y + offset_.y - groundHeight_;
  if (height < -kLift) return 0.f;
  const float rise = fadeHeight_ > 0 ? std::clamp(height / fadeHeight_, 0.f, 1.f) : 0.f;
  return std::clamp(opacity_, 0.f, 1.f) * (1.f - rise);
}

glm::mat4 BlobShadow::GroundPlacement() const {
  const Transform& t = transform();
  const glm::vec3 p = t.position() + offset_;
  const glm::vec3 forward = t.forward();
  // Only the horizontal part of forward counts, so pitching the object doesn't tilt the patch.
  const float heading = std::atan2(forward.x, forward.z);
  const float height = std::max(p.y - groundHeight_, 0.f);
  // Shrinks to 0.6 of full size at fadeHeight_; halfway up it is 0.8.
  const float shrink = fadeHeight_ > 0 ? 1.f - 0.4f * std::clamp(height / fadeHeight_, 0.f, 1.f) : 1.f;
  const glm::vec3 scale = t.lossyScale();
  glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(p.x, groundHeight_ + kLift, p.z));
  m = glm::rotate(m, heading, glm::vec3(0, 1, 0));
  // Scale applies before the turn, so size_ follows the object's own axes; abs keeps a mirrored
  // object from flipping the quad.
  return glm::scale(m, glm::vec3(size_.x * std::abs(scale.x) * shrink, 1, size_.y * std::abs(scale.z) * shrink));
}

Bounds BlobShadow::bounds() const {
  return Bounds{glm::vec3(0), glm::vec3(0.5f, 0, 0.5f)}.Transformed(GroundPlacement());
}

void BlobShadow::CollectDraws(RenderContext& context) {
  const float alpha = CurrentOpacity();
  if (alpha <= 0.f) return;
  if (quad_.vertexCount() == 0) {
    quad_.SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
    quad_.SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 1, 0)));
    quad_.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad_.SetTriangles({0, 1, 2, 0, 2, 3});
  }
  const std::vector<Color> colors(4, Color::White().WithAlpha(alpha));
  // Opacity travels in the vertex colours, which are set again only when it changes.
  if (quad_.colors().empty() || quad_.colors().front().a != alpha) quad_.SetColors(colors);
  const glm::mat4 model = GroundPlacement();
  // The command is given the address of quad_, a member, so this component must outlive its use.
  DrawCommand command = MakeCommand(&quad_, 0, 0, model);
  command.castShadows = false;
  context.commands.push_back(command);
}

}  // namespace engine
