#pragma once
// Reflection for class templates that game types derive from (singleton bases, generic states,
// channel families, the mini-game contract). OSTRAK_OBJECT + OSTRAK_REGISTER put the description
// in a source file; a template has none, so its description is built in the header, once per
// instantiation. Such bases are not registered by name: scene files and data assets name only the
// concrete types, which declare `type.Base<TheTemplate<Args>>()` as usual.
//
// Inside the class template, followed by the body of its Reflect function (note `type.template`):
//   template <class T>
//   class SingletonComponent : public engine::Component {
//     OSTRAK_TEMPLATE_OBJECT(SingletonComponent, "Ostrak.SingletonComponent") {
//       type.template Base<engine::Component>();
//     }
//    public:
//     ...

#include "engine/core/TypeRegistration.h"

#define OSTRAK_TEMPLATE_OBJECT(Type, Name)                                    \
 public:                                                                      \
  static const ::engine::TypeInfo& StaticType() {                             \
    static const ::engine::TypeInfo& info = ::engine::BuildType<Type>(Name);  \
    return info;                                                              \
  }                                                                           \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
  static void Reflect([[maybe_unused]] ::engine::TypeBuilder<Type>& type)
