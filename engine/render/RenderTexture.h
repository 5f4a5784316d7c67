#pragma once
// A texture that cameras draw into and materials sample, such as the canvases that brush stamps
// accumulate on. Its contents live on the graphics device only (headless runs keep just its size
// and state). Row 0 is the bottom row, as for every texture.
//
// Files: {"type": "RenderTexture", "fields": {"width": 512, "height": 512, "depthBuffer": false}}.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
  OSTRAK_OBJECT(RenderTexture)

 public:
  RenderTexture() = default;
  RenderTexture(int width, int height, bool depthBuffer = true);

  bool depthBuffer() const { return depthBuffer_; }
  // Changing the size drops the contents.
  void SetSize(int width, int height);
  // Drops the contents; the texture is made again, cleared, on its next use.
  void Release();
  // Whether the device holds contents for it (always false headless).
  bool IsCreated() const { return deviceSlot().get() != nullptr; }

 private:
  bool depthBuffer_ = true;
};

}  // namespace engine
