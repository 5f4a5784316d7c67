/*
 * Draws one quad over the whole rectangle, with uvRect choosing the part of the texture shown.
 * Without a texture the piece is still added, and CanvasRendering draws it with plain white in the
 * image's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(RawImage, "RawImage") {
  type.Base<Graphic>();
  type.Field("texture", &RawImage::texture_);
  type.Field("uvRect", &RawImage::uvRect_);
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform& rect = rectTransform();
  // Only the part shown counts: a texture 512 pixels wide with a uvRect width of 0.25 gives 128.
  rect.SetSizeWithCurrentAnchors(0, static_cast<float>(texture_->width()) * uvRect_.width);
  rect.SetSizeWithCurrentAnchors(1, static_cast<float>(texture_->height()) * uvRect_.height);
}

void RawImage::PopulateMesh(std::vector<UIMesh>& out) const {
  FilledShape quad = BuildQuad(rectTransform().rect(), uvRect_);
  UIMesh mesh;
  mesh.texture = texture_.get();
  mesh.color = color_;
  mesh.positions = std::move(quad.positions);
  mesh.uv = std::move(quad.uv);
  mesh.triangles = std::move(quad.triangles);
  out.push_back(std::move(mesh));
}

}  // namespace engine
