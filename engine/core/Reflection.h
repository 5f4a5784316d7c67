#pragma once
// One description per type, declared once: its name, base, fields in declaration order and the
// operations that scene data may call by name. The scene loader, the JSON reader and writer of
// plain records, template copies and the binary save format all walk the same description.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

class Object;
class ReadContext;
template <class T>
class TypeBuilder;
class WriteContext;

// The one argument an operation called by name may take (animation events, bound callbacks).
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

// Reads and writes one field of an owner whose address is given as the field's declaring type.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual void Read(void* owner, const Json& value, ReadContext& context) const = 0;
  virtual void Write(const void* owner, Json& value, WriteContext& context) const = 0;
  virtual void* Address(void* owner) const = 0;
  virtual const std::type_info& ValueType() const = 0;
};

struct FieldInfo {
  std::string name;
  std::unique_ptr<FieldAccess> access;
};

struct MethodInfo {
  std::string name;
  std::function<void(void* owner, const MessageArg& arg)> invoke;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& Name() const { return name_; }
  std::type_index CppType() const { return type_; }
  const TypeInfo* Base() const { return base_; }
  // Whether this type is other or derives from it; constant time, for per-frame type tests.
  bool IsA(const TypeInfo& other) const { return other.depth_ < chain_.size() && chain_[other.depth_] == &other; }
  // The slot of this type's live list in the world (see TrackLive), or -1 when it has none.
  int liveListIndex() const { return liveListIndex_; }
  static int liveListCount();
  // Fields declared by this type itself; AllFields adds those of its bases, bases first.
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }
  bool CanCreate() const { return static_cast<bool>(create_); }
  // A new default instance; only for concrete scene types and assets.
  Object* Create() const { return create_ ? create_() : nullptr; }

  // Calls visit(field, ownerAsDeclaringType) for every field, bases first, in declaration order.
  void ForEachField(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const;
  void ForEachField(const void* owner, const std::function<void(const FieldInfo&, const void*)>& visit) const;
  // The operation of that name, the most derived declaration first; none when absent.
  const MethodInfo* FindMethod(std::string_view name) const;

 private:
  template <class T>
  friend class TypeBuilder;
  template <class T>
  friend const TypeInfo& BuildType(std::string name);

  void TrackLive();

  std::string name_;
  std::type_index type_;
  const TypeInfo* base_ = nullptr;
  // The base chain from the root down to this type, so IsA needs one comparison.
  std::vector<const TypeInfo*> chain_{this};
  size_t depth_ = 0;
  int liveListIndex_ = -1;
  void* (*toBase_)(void*) = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::function<Object*()> create_;
};

// T declares its own description rather than inheriting its base's, so its type id names T itself.
template <class T>
concept OwnsTypeInfo = requires {
  &T::Reflect;
}
&&std::is_same_v<decltype(&T::Reflect), void (*)(TypeBuilder<T>&)>;

// Types that scene files and data assets name by their qualified name ("PinPullGame.Pin").
class TypeRegistry {
 public:
  static bool Add(const TypeInfo& type);
  static const TypeInfo* Find(std::string_view name);
};

template <class T>
const TypeInfo& BuildType(std::string name);

}  // namespace engine

// Inside a class that scene data can create or hold (components, assets).
#define OSTRAK_OBJECT(Type)                                                   \
 public:                                                                      \
  static const ::engine::TypeInfo& StaticType();                              \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
  static void Reflect(::engine::TypeBuilder<Type>& type);                     \
                                                                              \
 private:

// Inside a plain record (no engine base) read from and written to JSON or save files.
#define OSTRAK_RECORD(Type)                      \
 public:                                         \
  static const ::engine::TypeInfo& StaticType(); \
  static void Reflect(::engine::TypeBuilder<Type>& type);

#define OSTRAK_CONCAT_INNER(a, b) a##b
#define OSTRAK_CONCAT(a, b) OSTRAK_CONCAT_INNER(a, b)

// In the type's source file, followed by the body of its Reflect function. Include
// "engine/core/TypeRegistration.h" there.
#define OSTRAK_REGISTER(Type, QualifiedName)                                          \
  const ::engine::TypeInfo& Type::StaticType() {                                      \
    static const ::engine::TypeInfo& info = ::engine::BuildType<Type>(QualifiedName); \
    return info;                                                                      \
  }                                                                                   \
  [[maybe_unused]] static const bool OSTRAK_CONCAT(ostrakRegistered, __COUNTER__) =   \
      ::engine::TypeRegistry::Add(Type::StaticType());                                \
  void Type::Reflect([[maybe_unused]] ::engine::TypeBuilder<Type>& type)
