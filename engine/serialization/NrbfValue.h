#pragma once
// Document model of one .NET binary-formatter object graph. It knows nothing of the game's types:
// the reflection bridge maps records onto it, and the reader and writer turn it into bytes.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// Library names exactly as the .NET runtime spells them in library records and generic arguments.
inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The primitive kinds our saves can hold; the values are the format's own codes. Decimal, DateTime
// and TimeSpan exist in the format but no saved record uses them, so the reader refuses them.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// How a member (or an array element) is declared; the values are the format's own codes.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,  // a class of the core library, named without library
  Class = 4,        // a class of a named library
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Declared type of a member. Build it with the factories so that fields a kind does not use stay at
// their defaults and equality means "same declaration".
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string className;                           // SystemClass and Class, e.g. "AdsFrequencyDef"
  std::string library;                             // Class

  static MemberType Primitive(PrimitiveType type);
  static MemberType String();
  static MemberType Object();
  static MemberType SystemClass(std::string name);
  static MemberType Class(std::string name, std::string library = std::string(kGameLibrary));
  static MemberType ObjectArray();
  static MemberType StringArray();
  static MemberType PrimitiveArray(PrimitiveType type);

  bool operator==(const MemberType&) const = default;
};

struct ClassValue;
struct ArrayValue;

// One value of the graph. Class instances and arrays are shared, immutable nodes: handing the same
// node to two members makes the writer emit one object and a reference, as the formatter does for
// one .NET object reachable twice. Strings are plain values; the writer shares equal strings.
class Value {
 public:
  using ClassRef = std::shared_ptr<const ClassValue>;
  using ArrayRef = std::shared_ptr<const ArrayValue>;
  using Storage = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double, char16_t, std::string, ClassRef, ArrayRef>;

  Value() = default;  // null
  // Only the exact scalar alternatives convert, so an int64 never lands in an int32 member by accident.
  template <typename T>
  requires(std::same_as<T, bool> || std::same_as<T, int8_t> || std::same_as<T, uint8_t> || std::same_as<T, int16_t> ||
           std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
           std::same_as<T, int64_t> || std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double> ||
           std::same_as<T, char16_t>) Value(T scalar)
      : storage_(scalar) {}
  Value(std::string text) : storage_(std::move(text)) {}
  Value(const char* text) : storage_(std::string(text)) {}
  Value(ClassRef object);  // a null pointer makes a null value
  Value(ArrayRef array);
  // Nodes still being built convert too; the value shares them as immutable from here on.
  Value(std::shared_ptr<ClassValue> object) : Value(ClassRef(std::move(object))) {}
  Value(std::shared_ptr<ArrayValue> array) : Value(ArrayRef(std::move(array))) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
  template <typename T>
  const T* Get() const {
    return std::get_if<T>(&storage_);
  }
  const std::string* AsString() const { return Get<std::string>(); }
  const ClassValue* AsClass() const;
  const ArrayValue* AsArray() const;
  const ClassRef* ClassNode() const { return Get<ClassRef>(); }
  const ArrayRef* ArrayNode() const { return Get<ArrayRef>(); }
  // The primitive kind held, if the value is a primitive (bool, integers, floats, char).
  std::optional<PrimitiveType> Primitive() const;
  const Storage& storage() const { return storage_; }

  // Deep comparison: nodes compare by content, not by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  Storage storage_;
};

// The zero of a primitive kind, as an unused slot of a primitive array holds it.
Value ZeroValue(PrimitiveType type);

struct Member {
  std::string name;
  MemberType type;
  Value value;

  bool operator==(const Member&) const = default;
};

// One class instance: its full type name ("GameConfig", "Ostrak.Something",
// "System.Collections.Generic.List`1[[...]]"), its library (empty for core-library classes) and its
// serialised fields in declaration order.
struct ClassValue {
  std::string name;
  std::string library;
  std::vector<Member> members;

  bool IsSystemClass() const { return library.empty(); }
  const Member* FindMember(std::string_view memberName) const;
  // The value of a member, or nullptr when the class has no member of that name.
  const Value* Find(std::string_view memberName) const;

  bool operator==(const ClassValue&) const = default;
};

// A single-dimension array with zero lower bound. The element type picks the record: primitive
// arrays, string arrays and object arrays have their own records, arrays of a class (SystemClass or
// Class element type) are written as a general array record.
struct ArrayValue {
  MemberType elementType;
  std::vector<Value> items;

  bool operator==(const ArrayValue&) const = default;
};

}  // namespace engine::nrbf
