/*
 * Turns a sprite into a small mesh and one draw command each time draws are collected. LocalRect
 * places the picture around its pivot in world units, and both the bounds and the geometry start
 * from it. CollectDraws applies flips to the texture coordinates, cuts the shape to the fill,
 * tints the vertices and queues the result.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(SpriteRenderer, "SpriteRenderer") {
  type.Base<Renderer>();
  type.Field("sprite", &SpriteRenderer::sprite_);
  type.Field("color", &SpriteRenderer::color_);
  type.Field("flipX", &SpriteRenderer::flipX_);
  type.Field("flipY", &SpriteRenderer::flipY_);
  type.Field("fillMethod", &SpriteRenderer::fillMethod_);
  type.Field("fillAmount", &SpriteRenderer::fillAmount_);
  type.Field("fillOrigin", &SpriteRenderer::fillOrigin_);
  type.Field("fillClockwise", &SpriteRenderer::fillClockwise_);
}

void SpriteRenderer::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const { return DefaultMaterialFor("Sprite"); }

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  const glm::vec2 size = sprite_->worldSize();
  // The pivot is a fraction of the size: a 2 x 1 sprite with pivot (0.5, 0.5) gives {-1, -0.5, 2,
  // 1}, which centres it on the object's origin.
  return {-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::bounds() const {
  const Rect r = LocalRect();
  return Bounds::MinMax(glm::vec3(r.min(), 0), glm::vec3(r.max(), 0)).Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(RenderContext& context) {
  if (!sprite_ || !sprite_->texture() || color_.a <= 0.f) return;
  Rect uv = sprite_->uvRect();
  // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
  // width -0.5. The local rectangle is unchanged, so the picture mirrors in place and not around
  // the pivot.
  if (flipX_) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY_) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  const Rect local = LocalRect();
  // None is handled apart because it is -1; the other values are cast directly, so SpriteFill's
  // numbers must keep matching FillMethod's.
  const FilledShape shape =
      fillMethod_ == SpriteFill::None
          ? BuildQuad(local, uv)
          : BuildFilledRect(local, uv, {static_cast<FillMethod>(fillMethod_), fillOrigin_, fillAmount_, fillClockwise_});
  if (shape.triangles.empty()) return;

  std::vector<glm::vec3> positions;
  for (const glm::vec2& p : shape.positions) positions.emplace_back(p, 0.f);
  quad_.SetVertices(std::move(positions));
  quad_.SetNormals(std::vector<glm::vec3>(shape.positions.size(), glm::vec3(0, 0, -1)));
  quad_.SetUVs(shape.uv);
  quad_.SetColors(std::vector<Color>(shape.positions.size(), color_));
  quad_.SetTriangles(shape.triangles);

  const glm::mat4 model = transform().localToWorldMatrix();
  // MakeCommand takes the mesh by address, which is why quad_ is a member and not a local.
  DrawCommand command = MakeCommand(&quad_, 0, 0, model);
  command.mainTexture = sprite_->texture().get();
  // Sorts by the middle of the picture, so a pivot at its edge does not shift the draw order.
  command.sortPoint = glm::vec3(model * glm::vec4(local.center(), 0, 1));
  context.commands.push_back(command);
}

}  // namespace engine
