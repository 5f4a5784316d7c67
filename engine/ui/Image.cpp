/*
 * Turns a sprite into geometry for its canvas. PopulateMesh takes the target rectangle from
 * DrawRect, then builds nine slices, a partly filled shape or a plain quad. The mesh carries only
 * the image's own colour; tint and group alpha are multiplied in later by CanvasRendering. Sprite
 * pixels become canvas units through the ratio of the sprite's pixels per unit to the canvas's
 * reference value, taken as 100 when there is no canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/TypeRegistration.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(Image, "Image") {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite_);
  type.Field("type", &Image::type_);
  type.Field("preserveAspect", &Image::preserveAspect_);
  type.Field("fillCenter", &Image::fillCenter_);
  type.Field("fillMethod", &Image::fillMethod_);
  type.Field("fillAmount", &Image::fillAmount_);
  type.Field("fillOrigin", &Image::fillOrigin_);
  type.Field("fillClockwise", &Image::fillClockwise_);
  type.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  const Canvas* c = canvas();
  const float referencePpu = c ? c->referencePixelsPerUnit() : 100.f;
  // A sprite 200 pixels wide at 200 pixels per unit, with a reference of 100, gives 200 / (200 /
  // 100) = 100 units.
  const glm::vec2 size = sprite_->rect().size() / (sprite_->pixelsPerUnit() / referencePpu);
  RectTransform& rect = rectTransform();
  rect.SetSizeWithCurrentAnchors(0, size.x);
  rect.SetSizeWithCurrentAnchors(1, size.y);
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return r;
  const glm::vec2 size = sprite_->rect().size();
  // Empty sizes leave here, before they can become divisors in the aspect ratios.
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = size.x / size.y, rectAspect = r.width / r.height;
  const glm::vec2 pivot = rectTransform().pivot();
  if (spriteAspect > rectAspect) {
    // The sprite is relatively wider, so width stays and height shrinks. A 200 x 100 sprite in a
    // 100 x 100 rectangle gets height 50, and a pivot of 0.5 moves it up by 25.
    const float height = r.width / spriteAspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteAspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::PopulateSliced(UIMesh& mesh, const Rect& rect) const {
  const Rect uv = sprite_->uvRect();
  const glm::vec4 border = sprite_->border();
  const Canvas* c = canvas();
  const float referencePpu = c ? c->referencePixelsPerUnit() : 100.f;
  // A larger multiplier makes the borders thinner: a border of 20 with equal pixels per unit and a
  // multiplier of 2 takes 10 units. The lower limit keeps a zero or negative multiplier from
  // dividing by zero or turning the borders inside out.
  const float pixelsPerUnit = sprite_->pixelsPerUnit() / referencePpu * std::max(pixelsPerUnitMultiplier_, 1e-3f);
  glm::vec4 edges = border / pixelsPerUnit;  // left, bottom, right, top in canvas units
  // Borders wider than the rectangle shrink together, so corners stay round.
  const float fitX = edges.x + edges.z > rect.width && edges.x + edges.z > 0 ? rect.width / (edges.x + edges.z) : 1.f;
  // Borders of 30 and 30 in a height of 40 scale by 40 / 60 to 20 each, which leaves the middle
  // row with no height.
  const float fitY = edges.y + edges.w > rect.height && edges.y + edges.w > 0 ? rect.height / (edges.y + edges.w) : 1.f;
  edges *= glm::vec4(fitX, fitY, fitX, fitY);
  const auto texture = sprite_->texture();
  const glm::vec2 texelSize = texture ? texture->texelSize() : glm::vec2(0);
  const float xs[4] = {rect.xMin(), rect.xMin() + edges.x, rect.xMax() - edges.z, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + edges.y, rect.yMax() - edges.w, rect.yMax()};
  // Texture cuts use the unscaled border, so a shrunken corner still shows its whole part of the
  // picture.
  const float us[4] = {uv.xMin(), uv.xMin() + border.x * texelSize.x, uv.xMax() - border.z * texelSize.x, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + border.y * texelSize.y, uv.yMax() - border.w * texelSize.y, uv.yMax()};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      mesh.positions.emplace_back(xs[x], ys[y]);
      mesh.uv.emplace_back(us[x], vs[y]);
    }
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      // Lower left corner of the cell in the 4 x 4 vertex grid; a + 4 is the vertex above it. Cell
      // x = 2, y = 1 starts at 6 and gives triangles 6, 10, 11 and 6, 11, 7.
      const uint32_t a = static_cast<uint32_t>(y * 4 + x);
      mesh.triangles.insert(mesh.triangles.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
    }
}

void Image::PopulateMesh(std::vector<UIMesh>& out) const {
  UIMesh mesh;
  mesh.color = color_;
  mesh.texture = sprite_ && sprite_->texture() ? sprite_->texture().get() : nullptr;
  const Rect rect = DrawRect();
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
  FilledShape shape;
  // A sliced image without a sprite or with an all-zero border has nothing to slice and falls
  // through to the plain quad.
  if (type_ == ImageType::Sliced && sprite_ && sprite_->border() != glm::vec4(0)) {
    PopulateSliced(mesh, rect);
    out.push_back(std::move(mesh));
    return;
  }
  if (type_ == ImageType::Filled) shape = BuildFilledRect(rect, uv, {fillMethod_, fillOrigin_, fillAmount_, fillClockwise_});
  else shape = BuildQuad(rect, uv);
  // A shape without triangles adds no piece at all.
  if (shape.triangles.empty()) return;
  mesh.positions = std::move(shape.positions);
  mesh.uv = std::move(shape.uv);
  mesh.triangles = std::move(shape.triangles);
  out.push_back(std::move(mesh));
}

}  // namespace engine
