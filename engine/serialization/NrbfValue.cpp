/*
 * Builds declared types, wraps nodes and zeros as values, and answers what a value holds and
 * whether two values match. A Value keeps its content in one variant, and questions about its kind
 * are answered from the active alternative. Equality is recursive: comparing two instances
 * compares their members, which leads back to comparing values. Member lookup goes by name and
 * hands out pointers into the instance instead of copies.
 */
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {
namespace {

// For a scalar the plain overload beats the template, as both match exactly; null, strings and
// nodes fall to the last overload and give nullopt.
struct PrimitiveKind {
  std::optional<PrimitiveType> operator()(bool) const { return PrimitiveType::Boolean; }
  std::optional<PrimitiveType> operator()(int8_t) const { return PrimitiveType::SByte; }
  std::optional<PrimitiveType> operator()(uint8_t) const { return PrimitiveType::Byte; }
  std::optional<PrimitiveType> operator()(int16_t) const { return PrimitiveType::Int16; }
  std::optional<PrimitiveType> operator()(uint16_t) const { return PrimitiveType::UInt16; }
  std::optional<PrimitiveType> operator()(int32_t) const { return PrimitiveType::Int32; }
  std::optional<PrimitiveType> operator()(uint32_t) const { return PrimitiveType::UInt32; }
  std::optional<PrimitiveType> operator()(int64_t) const { return PrimitiveType::Int64; }
  std::optional<PrimitiveType> operator()(uint64_t) const { return PrimitiveType::UInt64; }
  std::optional<PrimitiveType> operator()(float) const { return PrimitiveType::Single; }
  std::optional<PrimitiveType> operator()(double) const { return PrimitiveType::Double; }
  std::optional<PrimitiveType> operator()(char16_t) const { return PrimitiveType::Char; }
  std::optional<PrimitiveType> operator()(const auto&) const { return std::nullopt; }
};

}  // namespace

MemberType MemberType::Primitive(PrimitiveType type) {
  MemberType result;
  result.kind = BinaryType::Primitive;
  result.primitive = type;
  return result;
}

MemberType MemberType::String() {
  MemberType result;
  result.kind = BinaryType::String;
  return result;
}

MemberType MemberType::Object() { return MemberType{}; }

MemberType MemberType::SystemClass(std::string name) {
  MemberType result;
  result.kind = BinaryType::SystemClass;
  result.className = std::move(name);
  return result;
}

MemberType MemberType::Class(std::string name, std::string library) {
  MemberType result;
  result.kind = BinaryType::Class;
  result.className = std::move(name);
  result.library = std::move(library);
  return result;
}

MemberType MemberType::ObjectArray() {
  MemberType result;
  result.kind = BinaryType::ObjectArray;
  return result;
}

MemberType MemberType::StringArray() {
  MemberType result;
  result.kind = BinaryType::StringArray;
  return result;
}

MemberType MemberType::PrimitiveArray(PrimitiveType type) {
  MemberType result;
  result.kind = BinaryType::PrimitiveArray;
  result.primitive = type;
  return result;
}

// An empty pointer leaves the storage at monostate, so IsNull answers true and operator== may
// dereference a node it finds.
Value::Value(ClassRef object) {
  if (object) storage_ = std::move(object);
}

Value::Value(ArrayRef array) {
  if (array) storage_ = std::move(array);
}

const ClassValue* Value::AsClass() const {
  const ClassRef* node = ClassNode();
  return node ? node->get() : nullptr;
}

const ArrayValue* Value::AsArray() const {
  const ArrayRef* node = ArrayNode();
  return node ? node->get() : nullptr;
}

std::optional<PrimitiveType> Value::Primitive() const { return std::visit(PrimitiveKind{}, storage_); }

bool operator==(const Value& a, const Value& b) {
  // Kinds must match before content does: an int32 1 and an int64 1 are unequal. This also lets
  // the next lines dereference b's node without testing for it.
  if (a.storage_.index() != b.storage_.index()) return false;
  if (const auto* node = a.ClassNode()) return **node == **b.ClassNode();
  if (const auto* node = a.ArrayNode()) return **node == **b.ArrayNode();
  // Scalars, strings and nulls are left here; a NaN is unequal even to itself.
  return a.storage_ == b.storage_;
}

Value ZeroValue(PrimitiveType type) {
  // Each literal has the exact type of its kind, since the type alone picks the alternative: a
  // plain 0 for Byte would be stored as an int32.
  switch (type) {
    case PrimitiveType::Boolean:
      return false;
    case PrimitiveType::Byte:
      return uint8_t{0};
    case PrimitiveType::Char:
      return char16_t{0};
    case PrimitiveType::Double:
      return 0.0;
    case PrimitiveType::Int16:
      return int16_t{0};
    case PrimitiveType::Int32:
      return int32_t{0};
    case PrimitiveType::Int64:
      return int64_t{0};
    case PrimitiveType::SByte:
      return int8_t{0};
    case PrimitiveType::Single:
      return 0.0f;
    case PrimitiveType::UInt16:
      return uint16_t{0};
    case PrimitiveType::UInt32:
      return uint32_t{0};
    case PrimitiveType::UInt64:
      return uint64_t{0};
  }
  return {};
}

const Member* ClassValue::FindMember(std::string_view memberName) const {
  // The scan runs in stored order, so the first of two equal names wins. The pointer refers into
  // members and dangles once that vector reallocates.
  for (const Member& member : members)
    if (member.name == memberName) return &member;
  return nullptr;
}

const Value* ClassValue::Find(std::string_view memberName) const {
  // A member that holds null still gives a valid pointer, to a null Value; nullptr means that the
  // name was not found.
  const Member* member = FindMember(memberName);
  return member ? &member->value : nullptr;
}

}  // namespace engine::nrbf
