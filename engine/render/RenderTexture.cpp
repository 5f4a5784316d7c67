/*
 * Keeps a render texture's size and drops its device contents when they no longer fit; the
 * constructor and SetSize raise sizes below 1 to 1.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(RenderTexture, "RenderTexture") {
  type.Base<Texture>();
  // The member is inherited, so its pointer is cast to name RenderTexture as the owner.
  type.Field("width", static_cast<int RenderTexture::*>(&RenderTexture::width_));
  type.Field("height", static_cast<int RenderTexture::*>(&RenderTexture::height_));
  type.Field("depthBuffer", &RenderTexture::depthBuffer_);
}

RenderTexture::RenderTexture(int width, int height, bool depthBuffer) : depthBuffer_(depthBuffer) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void RenderTexture::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  Release();
}

void RenderTexture::Release() {
  deviceSlot().reset();
  MarkChanged();
}

}  // namespace engine
