#pragma once
// Included by the source files that declare a type's fields (OSTRAK_REGISTER): the builder and the
// JSON codecs of every field kind the engine knows.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Reflection.h"

namespace engine {

template <class T>
concept Reflected = requires {
  { T::StaticType() } -> std::same_as<const TypeInfo&>;
};

template <class T>
struct JsonCodec;

// Plain records: reads the members present (missing ones keep their defaults), writes all of them
// in declaration order.
void ReadRecordFields(const TypeInfo& type, void* record, const Json& value, ReadContext& context);
void WriteRecordFields(const TypeInfo& type, const void* record, Json& value, WriteContext& context);

// Does not return, so the codecs can go on to convert the value right after the check.
[[noreturn]] void ThrowFieldTypeError(const char* expected, const Json& value);

template <class T>
requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
  static void Read(T& out, const Json& value, ReadContext&) {
    // bool counts as arithmetic in C++, so it is split off here: true is refused for a number
    // field and 1 for a bool field. Between number kinds the value converts, so 2.7 read into an
    // int becomes 2.
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) ThrowFieldTypeError("a boolean", value);
    } else {
      if (!value.is_number()) ThrowFieldTypeError("a number", value);
    }
    out = value.get<T>();
  }
  static void Write(const T& in, Json& value, WriteContext&) { value = in; }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  static void Read(T& out, const Json& value, ReadContext&) {
    if (!value.is_number_integer()) ThrowFieldTypeError("an integer", value);
    out = static_cast<T>(value.get<std::underlying_type_t<T>>());
  }
  static void Write(const T& in, Json& value, WriteContext&) { value = static_cast<std::underlying_type_t<T>>(in); }
};

template <>
struct JsonCodec<std::string> {
  static void Read(std::string& out, const Json& value, ReadContext&) {
    if (!value.is_string()) ThrowFieldTypeError("a string", value);
    out = value.get<std::string>();
  }
  static void Write(const std::string& in, Json& value, WriteContext&) { value = in; }
};

// Vectors are arrays of numbers: [x, y], [x, y, z], [x, y, z, w].
template <int N, class S, glm::qualifier Q>
struct JsonCodec<glm::vec<N, S, Q>> {
  static void Read(glm::vec<N, S, Q>& out, const Json& value, ReadContext&) {
    // The length must match exactly: [1, 2] is an error for a three-part vector, not a partial
    // update.
    if (!value.is_array() || value.size() != N) ThrowFieldTypeError("an array of numbers", value);
    for (int i = 0; i < N; ++i) {
      if (!value[i].is_number()) ThrowFieldTypeError("an array of numbers", value);
      out[i] = value[i].template get<S>();
    }
  }
  static void Write(const glm::vec<N, S, Q>& in, Json& value, WriteContext&) {
    value = Json::array();
    for (int i = 0; i < N; ++i) value.push_back(in[i]);
  }
};

// Rotations are written as Euler angles in degrees [x, y, z]; [x, y, z, w] reads as a quaternion.
template <>
struct JsonCodec<glm::quat> {
  static void Read(glm::quat& out, const Json& value, ReadContext& context);
  static void Write(const glm::quat& in, Json& value, WriteContext& context);
};

// Colours are [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
template <>
struct JsonCodec<Color> {
  static void Read(Color& out, const Json& value, ReadContext& context);
  static void Write(const Color& in, Json& value, WriteContext& context);
};

template <class E>
struct JsonCodec<std::vector<E>> {
  static void Read(std::vector<E>& out, const Json& value, ReadContext& context) {
    if (!value.is_array()) ThrowFieldTypeError("an array", value);
    // Filled aside and moved into place at the end, so an element that throws leaves the old list
    // whole. The new list replaces the old one and is not merged with it.
    std::vector<E> items(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      try {
        JsonCodec<E>::Read(items[i], value[i], context);
      } catch (const FieldError& error) {
        // Adds the element's index as the error passes up, so a failure in the third element
        // carries [2], and nested lists add one index per level.
        throw error.Within("[" + std::to_string(i) + "]");
      }
    }
    out = std::move(items);
  }
  static void Write(const std::vector<E>& in, Json& value, WriteContext& context) {
    value = Json::array();
    for (const E& item : in) {
      Json element;
      JsonCodec<E>::Write(item, element, context);
      value.push_back(std::move(element));
    }
  }
};

template <class T>
struct JsonCodec<Ref<T>> {
  static void Read(Ref<T>& out, const Json& value, ReadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    Object* target = context.ResolveObject(value);
    T* typed = dynamic_cast<T*>(target);
    // The reference may name an object that is not itself a T, such as a scene object where a
    // component is wanted; the context then looks for a matching component. The predicate tests
    // with dynamic_cast, which is what makes the static_cast valid.
    if (!typed && target)
      typed = static_cast<T*>(context.ComponentOf(target, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    // Only a JSON null means no reference. One that resolves to nothing is an error, and out keeps
    // its old value.
    if (!typed) throw FieldError("", "reference " + value.dump() + " names nothing of the wanted kind");
    out = typed;
  }
  static void Write(const Ref<T>& in, Json& value, WriteContext& context) {
    value = in ? context.ObjectReference(in.get()) : Json(nullptr);
  }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct JsonCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& out, const Json& value, ReadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    // The wanted type is passed along for the lookup, and the cast checks the result, so an asset
    // of another kind is reported just like a missing one.
    auto asset = std::dynamic_pointer_cast<T>(context.ResolveAsset(value, typeid(T)));
    if (!asset) throw FieldError("", "asset " + value.dump() + " is missing or of another kind");
    out = std::move(asset);
  }
  static void Write(const std::shared_ptr<T>& in, Json& value, WriteContext& context) {
    value = in ? context.AssetReference(in) : Json(nullptr);
  }
};

// Nested plain records (serialisable structs declared with OSTRAK_RECORD).
template <class T>
requires(Reflected<T> && !std::is_base_of_v<Object, T>) struct JsonCodec<T> {
  static void Read(T& out, const Json& value, ReadContext& context) {
    if (!value.is_object()) ThrowFieldTypeError("an object", value);
    ReadRecordFields(T::StaticType(), &out, value, context);
  }
  static void Write(const T& in, Json& value, WriteContext& context) {
    value = Json::object();
    WriteRecordFields(T::StaticType(), &in, value, context);
  }
};

// The untyped owner pointers of a description: for engine objects a pointer to the Object part
// (whatever other bases a component has), for plain records a pointer to the record itself.
template <class T>
T* OwnerAs(void* owner) {
  // A void pointer must be cast back to the type it came from before any other cast. Going through
  // Object lets the compiler adjust the address when Object is not the first base; a direct cast
  // to T would skip that and point to the wrong place.
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<T*>(static_cast<Object*>(owner));
  else
    return static_cast<T*>(owner);
}
template <class T>
const T* OwnerAs(const void* owner) {
  // The const is dropped only to share the code above; the result is const again.
  return OwnerAs<T>(const_cast<void*>(owner));
}

// Hides the owner and member types behind FieldAccess, so fields of different types fit in one
// list. The owner pointer passed in must follow the OwnerAs convention for Owner.
template <class Owner, class M>
class MemberFieldAccess final : public FieldAccess {
 public:
  explicit MemberFieldAccess(M Owner::*member) : member_(member) {}
  void Read(void* owner, const Json& value, ReadContext& context) const override {
    JsonCodec<M>::Read(OwnerAs<Owner>(owner)->*member_, value, context);
  }
  void Write(const void* owner, Json& value, WriteContext& context) const override {
    JsonCodec<M>::Write(OwnerAs<Owner>(owner)->*member_, value, context);
  }
  // The pointer is untyped; ValueType names the type it points to.
  void* Address(void* owner) const override { return &(OwnerAs<Owner>(owner)->*member_); }
  const std::type_info& ValueType() const override { return typeid(M); }

 private:
  M Owner::*member_;
};

// Strings and objects must match the kind sent, otherwise the result is an empty string or null,
// and an object of the wrong class also gives null. Numbers convert: a float 2.9 sent to an int
// parameter arrives as 2, and true sent to a float parameter as 1. With no usable argument the
// parameter gets its zero value.
template <class A>
A MessageArgAs(const MessageArg& arg) {
  if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
  } else if constexpr (std::is_pointer_v<A>) {
    if (auto* o = std::get_if<Object*>(&arg)) return dynamic_cast<A>(*o);
    return nullptr;
  } else {
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<A>(*b);
    if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(*f);
    return A{};
  }
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = B::StaticType();
    info_.base_ = &base;
    info_.chain_ = base.chain_;
    info_.chain_.push_back(&info_);
    info_.depth_ = info_.chain_.size() - 1;
    // Engine objects are always addressed through their Object part, so the base needs no
    // conversion; plain records are addressed exactly.
    if constexpr (std::is_base_of_v<Object, T>)
      info_.toBase_ = [](void* p) -> void* { return p; };
    else
      info_.toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
  }

  // The world keeps a list of the enabled components of this type and its subtypes, in the order
  // they were enabled, for the systems that visit them every frame (World::Live).
  void TrackLive() { info_.TrackLive(); }

  template <class M>
  void Field(std::string name, M T::*member) {
    // Fields are kept in the order of the calls.
    info_.fields_.push_back(FieldInfo{std::move(name), std::make_unique<MemberFieldAccess<T, M>>(member)});
  }

  // An operation scene data may call by name: no argument, or one bool, int, float, string or object.
  template <class R>
  void Method(std::string name, R (T::*method)()) {
    info_.methods_.push_back(
        {std::move(name), [method](void* owner, const MessageArg&) { (OwnerAs<T>(owner)->*method)(); }});
  }
  template <class R, class A>
  void Method(std::string name, R (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods_.push_back({std::move(name), [method](void* owner, const MessageArg& arg) {
                                (OwnerAs<T>(owner)->*method)(MessageArgAs<Arg>(arg));
                              }});
  }

 private:
  TypeInfo& info_;
};

template <class T>
const TypeInfo& BuildType(std::string name) {
  auto* info = new TypeInfo(std::move(name), std::type_index(typeid(T)));  // lives for the program
  // Only concrete engine objects with a default constructor get a factory; for abstract types and
  // plain records create_ is left as constructed. The cast to Object gives the pointer form that
  // OwnerAs expects.
  if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->create_ = [] { return static_cast<Object*>(new T()); };
  TypeBuilder<T> builder(*info);
  T::Reflect(builder);
  return *info;
}

}  // namespace engine
