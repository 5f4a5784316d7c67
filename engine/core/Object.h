#pragma once
// Everything the engine hands out by reference (scene objects, components, assets) derives from
// Object. A Ref to an object turns into "none" the moment the object is really destroyed, so game
// code can keep references across frames the way it would on a phone engine.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class TypeInfo;

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The reflected description of the object's dynamic type (declared by OSTRAK_OBJECT).
  virtual const TypeInfo& GetType() const = 0;

  // Shared with every Ref; expires when the object is deleted.
  std::weak_ptr<void> LifeHandle() const { return life_; }

 private:
  friend class World;
  // Immediate destruction: references read as none before the memory is released.
  void ExpireReferences() { life_.reset(); }

  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// A non-owning reference that reads as none once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeHandle();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return (target_ && !life_.expired()) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Typed view of the same target, none when the target is of another type.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
