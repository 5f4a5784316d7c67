/*
 * Turns a sprite and its draw settings into one coloured, flat mesh and queues it. LocalRect()
 * gives the rectangle around the pivot, BuildShape() fills it as a plain quad, a partial fill, a
 * sliced or a tiled shape, and CollectDraws() copies that shape to the mesh and adds the command.
 * Bounds and sort point come from the same LocalRect(), so they follow the draw mode too.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/SliceGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(SpriteRenderer, "SpriteRenderer") {
  type.Base<Renderer>();
  type.Field("sprite", &SpriteRenderer::sprite_);
  type.Field("color", &SpriteRenderer::color_);
  type.Field("flipX", &SpriteRenderer::flipX_);
  type.Field("flipY", &SpriteRenderer::flipY_);
  type.Field("drawMode", &SpriteRenderer::drawMode_);
  type.Field("size", &SpriteRenderer::size_);
  type.Field("maskInteraction", &SpriteRenderer::maskInteraction_);
  type.Field("fillMethod", &SpriteRenderer::fillMethod_);
  type.Field("fillAmount", &SpriteRenderer::fillAmount_);
  type.Field("fillOrigin", &SpriteRenderer::fillOrigin_);
  type.Field("fillClockwise", &SpriteRenderer::fillClockwise_);
}

// A pivot of (0.5, 0) with size (2, 1) gives {-1, 0, 2, 1}: centred across, standing on the
// origin.
Rect PivotRect(const Sprite& sprite, glm::vec2 size) {
  return {-sprite.pivot().x * size.x, -sprite.pivot().y * size.y, size.x, size.y};
}

void SetPlanarMesh(Mesh& mesh, const FilledShape& shape, const Color& color) {
  std::vector<glm::vec3> positions;
  positions.reserve(shape.positions.size());
  for (const glm::vec2& p : shape.positions) positions.emplace_back(p, 0.f);
  mesh.SetVertices(std::move(positions));
  mesh.SetNormals(std::vector<glm::vec3>(shape.positions.size(), glm::vec3(0, 0, -1)));
  mesh.SetUVs(shape.uv);
  mesh.SetColors(std::vector<Color>(shape.positions.size(), color));
  mesh.SetTriangles(shape.triangles);
}

void SpriteRenderer::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const { return DefaultMaterialFor("Sprite"); }

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  // Simple sprites ignore size_ and take their size from pixels and scale.
  return PivotRect(*sprite_, drawMode_ == SpriteDrawMode::Simple ? sprite_->worldSize() : size_);
}

FilledShape SpriteRenderer::BuildShape() const {
  if (!sprite_ || !sprite_->texture()) return {};
  const Rect local = LocalRect();
  if (drawMode_ == SpriteDrawMode::Simple) {
    Rect uv = sprite_->uvRect();
    // A flip starts at the far edge and runs backwards: x 0.5 with width 0.25 becomes x 0.75 with
    // width -0.25. Only the picture turns, so the fill is still given the same rectangle, origin
    // and direction.
    if (flipX_) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY_) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    if (fillMethod_ == SpriteFill::None) return BuildQuad(local, uv);
    // The cast needs SpriteFill to keep the same numbers as FillMethod; None, which is -1, has
    // already returned above.
    return BuildFilledRect(local, uv, {static_cast<FillMethod>(fillMethod_), fillOrigin_, fillAmount_, fillClockwise_});
  }
  const float unitsPerPixel = 1.f / sprite_->pixelsPerUnit();
  const SliceFrame frame{sprite_->uvRect(), sprite_->border() * unitsPerPixel, sprite_->uvBorder(), true};
  const glm::vec4 border = sprite_->border();
  // A 64-pixel side with borders of 24 at 100 pixels per unit leaves (64 - 48) / 100 = 0.16 units.
  const glm::vec2 middle =
      (sprite_->rect().size() - glm::vec2(border.x + border.z, border.y + border.w)) * unitsPerPixel;
  FilledShape shape =
      drawMode_ == SpriteDrawMode::Sliced ? BuildSliced(local, frame) : BuildTiled(local, frame, middle);
  // The finished shape is mirrored here, so unequal borders change sides together with their part
  // of the picture.
  MirrorShape(shape, local, flipX_, flipY_);
  return shape;
}

Bounds SpriteRenderer::bounds() const {
  const Rect r = LocalRect();
  return Bounds::MinMax(glm::vec3(r.min(), 0), glm::vec3(r.max(), 0)).Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(RenderContext& context) {
  if (color_.a <= 0.f) return;
  const FilledShape shape = BuildShape();
  // BuildShape() returns no triangles without a sprite or texture, so both exist from here on.
  if (shape.triangles.empty()) return;
  SetPlanarMesh(quad_, shape, color_);

  const glm::mat4 model = transform().localToWorldMatrix();
  DrawCommand command = MakeCommand(&quad_, 0, 0, model);
  command.mainTexture = sprite_->texture().get();
  // Sorting goes by the middle of the rectangle, not the pivot: a sprite 2 units tall with its
  // pivot at the bottom sorts from 1 unit up, before the object's scale.
  command.sortPoint = glm::vec3(model * glm::vec4(LocalRect().center(), 0, 1));
  command.maskInteraction = maskInteraction_;
  context.commands.push_back(command);
}

}  // namespace engine
