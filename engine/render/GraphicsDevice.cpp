/*
 * Holds the process-wide device pointer, falling back to a shared null device, and sends an asset
 * to the prepare call that fits its runtime type.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

GraphicsDevice*& Installed() {
  static GraphicsDevice* device = nullptr;
  return device;
}

}  // namespace

GraphicsDevice& GraphicsDevice::Current() {
  static NullGraphicsDevice nullDevice;
  return Installed() ? *Installed() : nullDevice;
}

// Takes no ownership: the device must outlive its use here, and passing null brings back the null
// device.
void GraphicsDevice::SetCurrent(GraphicsDevice* device) { Installed() = device; }

void GraphicsDevice::PrepareAsset(const Asset& asset) {
  if (const auto* texture = dynamic_cast<const Texture*>(&asset))
    PrepareTexture(*texture);
  else if (const auto* material = dynamic_cast<const Material*>(&asset))
    PrepareMaterial(*material);
  else if (const auto* mesh = dynamic_cast<const Mesh*>(&asset))
    PrepareMesh(*mesh);
}

}  // namespace engine
