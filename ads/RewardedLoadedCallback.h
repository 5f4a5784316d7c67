#pragma once
// A callback to run each time a rewarded video has loaded: one operation of one object. Two are
// the same callback when they call the same operation on the same object, so an object can
// register and unregister itself without keeping a handle.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace Ostrak {

class RewardedLoadedCallback {
 public:
  template <class T>
  static RewardedLoadedCallback Of(T* object, void (T::*operation)()) {
    static_assert(sizeof(operation) <= sizeof(OperationKey), "member pointers of this class are too large");
    RewardedLoadedCallback callback;
    callback.object_ = object;
    callback.type_ = std::type_index(typeid(T));
    std::memcpy(callback.operation_.data(), &operation, sizeof(operation));
    callback.call_ = [object, operation] { (object->*operation)(); };
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      // Scene objects can be destroyed without unregistering; their callbacks then stay silent.
      callback.life_ = object->LifeHandle();
      callback.tracksLife_ = true;
    }
    return callback;
  }

  // False once the object has been destroyed (scene objects and components).
  bool IsLive() const { return !tracksLife_ || !life_.expired(); }
  void operator()() const {
    if (IsLive()) call_();
  }

  friend bool operator==(const RewardedLoadedCallback& a, const RewardedLoadedCallback& b) {
    return a.object_ == b.object_ && a.type_ == b.type_ && a.operation_ == b.operation_;
  }

 private:
  using OperationKey = std::array<unsigned char, 2 * sizeof(void*)>;

  RewardedLoadedCallback() = default;

  const void* object_ = nullptr;
  std::type_index type_ = std::type_index(typeid(void));
  OperationKey operation_{};
  std::function<void()> call_;
  std::weak_ptr<void> life_;
  bool tracksLife_ = false;
};

}  // namespace Ostrak
