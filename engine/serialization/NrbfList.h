#pragma once
// The generic List<T> exactly as the .NET formatter writes it: a core-library class named
// "System.Collections.Generic.List`1[[<T, assembly>]]" with the members `_items` (the backing array),
// `_size` and `_version`.
//
// A list built by the game grows one Add at a time, so the helpers reproduce that history: the
// backing array has the capacity that growth leaves (0 for an empty list, then 4, 8, 16, ...), its
// unused tail holds nulls or zeros, and `_version` counts one change per added item. All empty lists
// of one element type share one backing array, as every .NET List<T> starts on the same static empty
// array, so two of them in a graph give one array record and a reference.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/NrbfResult.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// "System.String, mscorlib, ...", "TrackingEvent, Assembly-CSharp, ...": a type as generic argument.
std::string AssemblyQualifiedName(const MemberType& type);
std::string ListClassName(const MemberType& elementType);
// The declared type of a member holding a List<elementType>.
MemberType ListType(const MemberType& elementType);
// Capacity of a List after `count` successive Adds.
int32_t ListCapacityFor(size_t count);

// elementType is Primitive, String, Object, SystemClass or Class; arrays of arrays are not supported.
// Throws std::invalid_argument otherwise.
Value::ClassRef MakeList(const MemberType& elementType, std::vector<Value> items);
Value::ClassRef MakeStringList(const std::vector<std::string>& items);
Value::ClassRef MakePrimitiveList(PrimitiveType type, std::vector<Value> items);
Value::ClassRef MakeClassList(const std::string& className, const std::vector<Value::ClassRef>& items,
                              const std::string& library = std::string(kGameLibrary));

// The live items of a list read back from a file (the first `_size` entries of `_items`), or why
// the class is not a usable list.
Result<std::vector<Value>> ListItems(const ClassValue& list);

}  // namespace engine::nrbf
