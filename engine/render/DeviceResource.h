#pragma once
// The graphics device's copy of a mesh or texture (buffers, texture objects). Resources own a slot
// that the device fills on first use and refreshes when the resource's version moves on; the
// null device never fills it.
#include <cstdint>
#include <memory>

namespace engine {

class DeviceResource {
 public:
  virtual ~DeviceResource() = default;
  uint64_t uploadedVersion = 0;
};

class DeviceResourceSlot {
 public:
  DeviceResourceSlot() = default;
  // A copied resource starts without a device copy of its own.
  DeviceResourceSlot(const DeviceResourceSlot&) {}
  DeviceResourceSlot& operator=(const DeviceResourceSlot&) {
    resource_.reset();
    return *this;
  }

  DeviceResource* get() const { return resource_.get(); }
  void reset(std::unique_ptr<DeviceResource> resource = nullptr) const { resource_ = std::move(resource); }

 private:
  mutable std::unique_ptr<DeviceResource> resource_;
};

}  // namespace engine
