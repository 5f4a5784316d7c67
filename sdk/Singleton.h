#pragma once
// A plain single instance (not a scene object): created with T's default constructor on the first
// read of Instance and kept for the rest of the run. T derives from Singleton<T>; its default
// constructor must be reachable from here (public, or Singleton<T> a friend).
namespace Ostrak {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace Ostrak
