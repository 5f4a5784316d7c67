/*
 * Holds the installed device without owning it, and falls back to one shared null device so
 * callers need no null check.
 */
#include "engine/render/GraphicsDevice.h"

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

void GraphicsDevice::SetCurrent(GraphicsDevice* device) { Installed() = device; }

}  // namespace engine
