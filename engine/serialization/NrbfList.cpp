/*
 * Converts between plain vectors of values and the class record that stands for a generic list.
 * MakeList names the list class after its element type, pads the items to the capacity that growth
 * leaves, and wraps array, size and version as members; the other Make functions only prepare its
 * arguments. ListItems goes the other way, checking the class name and members before it copies
 * the live slots out. The state shared between calls is a locked table of empty arrays, keyed by
 * element type name.
 */
#include "engine/serialization/NrbfList.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

namespace engine::nrbf {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
// The largest array the runtime allocates; List growth stops there.
constexpr size_t kMaxArrayLength = 0x7FEFFFFF;

std::string CoreName(std::string_view name) { return std::string(name) + ", " + std::string(kCoreLibrary); }

std::string PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::Char:
      return "System.Char";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int16:
      return "System.Int16";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::SByte:
      return "System.SByte";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::UInt16:
      return "System.UInt16";
    case PrimitiveType::UInt32:
      return "System.UInt32";
    case PrimitiveType::UInt64:
      return "System.UInt64";
  }
  throw std::invalid_argument("unknown primitive type");
}

// The declared type of T[] for a List<T>'s backing array.
MemberType BackingArrayType(const MemberType& elementType) {
  // Arrays of primitives, strings and objects have kinds of their own. Another class's array is
  // named after its element, so Foo becomes Foo[] in the same library.
  switch (elementType.kind) {
    case BinaryType::Primitive:
      return MemberType::PrimitiveArray(elementType.primitive);
    case BinaryType::String:
      return MemberType::StringArray();
    case BinaryType::Object:
      return MemberType::ObjectArray();
    case BinaryType::SystemClass:
      return MemberType::SystemClass(elementType.className + "[]");
    case BinaryType::Class:
      return MemberType::Class(elementType.className + "[]", elementType.library);
    default:
      throw std::invalid_argument("lists of arrays are not supported");
  }
}

// Unused primitive slots need a zero of the element's own type; the other kinds take the empty
// Value, which stands for null.
Value EmptySlot(const MemberType& elementType) {
  return elementType.kind == BinaryType::Primitive ? ZeroValue(elementType.primitive) : Value{};
}

// One shared empty backing array per element type, like the runtime's static empty array.
Value::ArrayRef SharedEmptyArray(const MemberType& elementType) {
  static std::mutex mutex;
  static std::map<std::string, Value::ArrayRef> arrays;
  // Held through lookup, creation and the copy of the returned pointer, so two threads cannot
  // create separate arrays for one type.
  const std::lock_guard lock(mutex);
  // The key includes the assembly, so equal class names from different libraries get separate
  // arrays. A first lookup inserts a null pointer, which the next line fills.
  auto& array = arrays[AssemblyQualifiedName(elementType)];
  if (!array) array = std::make_shared<const ArrayValue>(ArrayValue{elementType, {}});
  return array;
}

}  // namespace

std::string AssemblyQualifiedName(const MemberType& type) {
  switch (type.kind) {
    case BinaryType::Primitive:
      return CoreName(PrimitiveTypeName(type.primitive));
    case BinaryType::String:
      return CoreName("System.String");
    case BinaryType::Object:
      return CoreName("System.Object");
    case BinaryType::SystemClass:
      return CoreName(type.className);
    case BinaryType::Class:
      return type.className + ", " + type.library;
    case BinaryType::ObjectArray:
      return CoreName("System.Object[]");
    case BinaryType::StringArray:
      return CoreName("System.String[]");
    case BinaryType::PrimitiveArray:
      return CoreName(PrimitiveTypeName(type.primitive) + "[]");
  }
  throw std::invalid_argument("unknown member type");
}

// For Int32 elements this gives the prefix, then System.Int32 with the core library, then the two
// brackets that close those of the prefix.
std::string ListClassName(const MemberType& elementType) {
  return std::string(kListPrefix) + AssemblyQualifiedName(elementType) + "]]";
}

// The list is a core-library class even when its element is not; the element's library appears
// only inside the name.
MemberType ListType(const MemberType& elementType) { return MemberType::SystemClass(ListClassName(elementType)); }

int32_t ListCapacityFor(size_t count) {
  if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("list too long for the binary format");
  if (count == 0) return 0;
  // Doubling from 4 gives 8 for a count of 5 and 16 for 9. After 1073741824 the next doubling
  // would pass the array limit, so capacity stops at 2146435071, or at count itself when that is
  // larger, which also ends the loop.
  size_t capacity = 4;
  while (capacity < count) capacity = std::min(capacity * 2, std::max(kMaxArrayLength, count));
  return static_cast<int32_t>(capacity);
}

Value::ClassRef MakeList(const MemberType& elementType, std::vector<Value> items) {
  // Worked out first, so an unsupported element type throws before the items are touched.
  const MemberType arrayType = BackingArrayType(elementType);
  // Taken before the padding below changes items.size(). For a count beyond int32, ListCapacityFor
  // throws before this value is used.
  const int32_t size = static_cast<int32_t>(items.size());
  const int32_t capacity = ListCapacityFor(items.size());
  Value::ArrayRef backing;
  if (capacity == 0) {
    backing = SharedEmptyArray(elementType);
  } else {
    items.resize(static_cast<size_t>(capacity), EmptySlot(elementType));
    backing = std::make_shared<const ArrayValue>(ArrayValue{elementType, std::move(items)});
  }
  const MemberType int32Type = MemberType::Primitive(PrimitiveType::Int32);
  // Three strings give four slots with a null in the last, _size 3 and _version 3.
  return std::make_shared<const ClassValue>(
      ClassValue{ListClassName(elementType),
                 "",
                 {{"_items", arrayType, backing}, {"_size", int32Type, size}, {"_version", int32Type, size}}});
}

Value::ClassRef MakeStringList(const std::vector<std::string>& items) {
  return MakeList(MemberType::String(), std::vector<Value>(items.begin(), items.end()));
}

Value::ClassRef MakePrimitiveList(PrimitiveType type, std::vector<Value> items) {
  return MakeList(MemberType::Primitive(type), std::move(items));
}

Value::ClassRef MakeClassList(const std::string& className, const std::vector<Value::ClassRef>& items,
                              const std::string& library) {
  return MakeList(MemberType::Class(className, library), std::vector<Value>(items.begin(), items.end()));
}

Result<std::vector<Value>> ListItems(const ClassValue& list) {
  using Items = Result<std::vector<Value>>;
  // Only the prefix is compared, so lists of any element type pass and the caller has to check
  // what the items hold.
  if (!list.IsSystemClass() || !list.name.starts_with(kListPrefix))
    return Items::Fail("\"" + list.name + "\" is not a generic list");
  const Value* items = list.Find("_items");
  const Value* size = list.Find("_size");
  if (!items || !items->AsArray()) return Items::Fail("list without its _items array");
  if (!size || !size->Get<int32_t>()) return Items::Fail("list without an int32 _size");
  const auto& slots = items->AsArray()->items;
  const int32_t count = *size->Get<int32_t>();
  // Guards the iterator arithmetic below: a _size of 5 over 4 slots, or a negative one, would
  // reach outside the array.
  if (count < 0 || static_cast<size_t>(count) > slots.size())
    return Items::Fail("list _size " + std::to_string(count) + " outside its " + std::to_string(slots.size()) +
                       " slots");
  return Items::Ok(std::vector<Value>(slots.begin(), slots.begin() + count));
}

}  // namespace engine::nrbf
