/*
 * Turns a sprite and its fill settings into at most one textured piece for drawing. PopulateMesh
 * first asks DrawRect for the area to cover, then picks a geometry builder by image type and moves
 * the builder's arrays into the piece. Sizes are in canvas units, so SetNativeSize and
 * UnitsPerPixel both relate the sprite's pixel density to the canvas's reference density, taken as
 * 100 when there is no canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/TypeRegistration.h"
#include "engine/render/SliceGeometry.h"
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
  // A sprite 200 pixels wide at 50 pixels per unit, against a reference of 100, becomes 200 / 0.5
  // = 400 units wide.
  const glm::vec2 size = sprite_->rect().size() / (sprite_->pixelsPerUnit() / referencePpu);
  RectTransform& rect = rectTransform();
  rect.SetSizeWithCurrentAnchors(0, size.x);
  rect.SetSizeWithCurrentAnchors(1, size.y);
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced || type_ == ImageType::Tiled) return r;
  const glm::vec2 size = sprite_->rect().size();
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = size.x / size.y, rectAspect = r.width / r.height;
  const glm::vec2 pivot = rectTransform().pivot();
  // A 200x100 sprite in a 100x100 rectangle keeps the width of 100 and gets a height of 50; a
  // pivot of 0.5 leaves 25 units below it, a pivot of 0 none.
  if (spriteAspect > rectAspect) {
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

float Image::UnitsPerPixel() const {
  const Canvas* c = canvas();
  const float referencePpu = c ? c->referencePixelsPerUnit() : 100.f;
  // Reads sprite_ unchecked, so callers must have a sprite. The floor on the multiplier keeps a
  // zero from ending up as a divisor.
  return 1.f / (sprite_->pixelsPerUnit() / referencePpu * std::max(pixelsPerUnitMultiplier_, 1e-3f));
}

void Image::PopulateMesh(std::vector<UIMesh>& out) const {
  UIMesh mesh;
  mesh.color = color_;
  mesh.texture = sprite_ && sprite_->texture() ? sprite_->texture().get() : nullptr;
  const Rect rect = DrawRect();
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
  FilledShape shape;
  // Without a sprite there is no border to cut by, so these two types fall through to the plain
  // quad.
  if ((type_ == ImageType::Sliced || type_ == ImageType::Tiled) && sprite_) {
    const float unitsPerPixel = UnitsPerPixel();
    const glm::vec4 border = sprite_->border();
    const SliceFrame frame{uv, border * unitsPerPixel, sprite_->uvBorder(), fillCenter_};
    // With 64 pixels across and borders of 16 on both sides, 32 pixels remain for the middle,
    // scaled to canvas units.
    const glm::vec2 middle =
        (sprite_->rect().size() - glm::vec2(border.x + border.z, border.y + border.w)) * unitsPerPixel;
    shape = type_ == ImageType::Sliced ? BuildSliced(rect, frame) : BuildTiled(rect, frame, middle);
  } else if (type_ == ImageType::Filled) {
    shape = BuildFilledRect(rect, uv, {fillMethod_, fillOrigin_, fillAmount_, fillClockwise_});
  } else {
    shape = BuildQuad(rect, uv);
  }
  if (shape.triangles.empty()) return;
  mesh.positions = std::move(shape.positions);
  mesh.uv = std::move(shape.uv);
  mesh.triangles = std::move(shape.triangles);
  out.push_back(std::move(mesh));
}

}  // namespace engine
