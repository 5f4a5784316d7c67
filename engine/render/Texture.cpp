/*
 * Sampling setters that raise the version only on a real change, so repeating a mode causes no
 * device refresh.
 */
#include "engine/render/Texture.h"

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(Texture, "Texture") { type.Base<Asset>(); }

void Texture::SetFilterMode(FilterMode mode) {
  if (filterMode_ == mode) return;
  filterMode_ = mode;
  MarkChanged();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  if (wrapMode_ == mode) return;
  wrapMode_ = mode;
  MarkChanged();
}

}  // namespace engine
