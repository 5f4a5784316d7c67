#pragma once
// What materials sample: pictures (Texture2D) and render targets (RenderTexture). Texture
// coordinate (0, 0) is the lower-left corner everywhere: in shaders, in the CPU pixel arrays of
// Texture2D (row 0 is the bottom row) and in what a camera renders into a render texture.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/render/DeviceResource.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture : public Asset {
  OSTRAK_OBJECT(Texture)

 public:
  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 texelSize() const { return {width_ ? 1.f / width_ : 0.f, height_ ? 1.f / height_ : 0.f}; }

  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode);

  // Moves on whenever pixels, size or sampling change; the device refreshes its copy then.
  uint64_t version() const { return version_; }
  const DeviceResourceSlot& deviceSlot() const { return slot_; }

 protected:
  void MarkChanged() { ++version_; }

  int width_ = 0, height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;

 private:
  uint64_t version_ = 1;
  DeviceResourceSlot slot_;
};

}  // namespace engine
