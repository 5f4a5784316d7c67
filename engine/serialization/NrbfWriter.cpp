/*
 * Serialises an object graph breadth first, starting from the root instance. A node gets its id
 * when it is first referenced and waits in a queue, so members hold references to records that
 * follow later; strings are written in place at first use. Objects, strings and libraries draw ids
 * from one counter, and maps remember what already has one. A library record has to precede the
 * record that names its id, so libraries are settled before a class or array record begins. A
 * value that does not fit its declared type ends the run with a WriteError.
 */
#include "engine/serialization/NrbfWriter.h"

#include <deque>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/serialization/NrbfWire.h"

namespace engine::nrbf {
namespace {

using wire::RecordType;

// Describes a value for error texts. The last line may dereference Primitive() because null,
// strings and nodes have been handled above it.
std::string KindName(const Value& value) {
  if (value.IsNull()) return "null";
  if (value.AsString()) return "a string";
  if (value.AsClass()) return "an instance of \"" + value.AsClass()->name + "\"";
  if (value.AsArray()) return "an array";
  return "primitive type " + std::to_string(static_cast<int>(*value.Primitive()));
}

// Counts are stored as signed 32-bit numbers, so a larger one is refused instead of wrapping to a
// negative.
int32_t CountOf(size_t count, const std::string& what) {
  if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw WriteError(what + " too large for the binary format");
  return static_cast<int32_t>(count);
}

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

bool IsArrayOf(const Value& value, const MemberType& elementType) {
  const ArrayValue* array = value.AsArray();
  return array && array->elementType == elementType;
}

// Whether a value may stand in a slot declared with `type`.
bool Fits(const MemberType& type, const Value& value) {
  switch (type.kind) {
    case BinaryType::Primitive:
      // The kind must match exactly: an int64 does not fit an Int32 slot, and neither does a null,
      // whose kind is nullopt.
      return value.Primitive() == type.primitive;
    case BinaryType::String:
      return value.IsNull() || value.AsString();
    case BinaryType::Object:
      return true;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      // Only the sort of value is checked, not its class name or library, so an instance of a
      // different class passes.
      return value.IsNull() || value.AsClass() || value.AsArray();
    case BinaryType::ObjectArray:
      // The whole element type is compared, so an array of strings does not fit an object array
      // slot.
      return value.IsNull() || IsArrayOf(value, MemberType::Object());
    case BinaryType::StringArray:
      return value.IsNull() || IsArrayOf(value, MemberType::String());
    case BinaryType::PrimitiveArray:
      return value.IsNull() || IsArrayOf(value, MemberType::Primitive(type.primitive));
  }
  return false;
}

// The library a member's value (or, for a null, its declared class) lives in, if not the core one.
const std::string* LibraryOf(const Member& member) {
  if (member.value.IsNull()) return member.type.kind == BinaryType::Class ? &member.type.library : nullptr;
  if (const ClassValue* object = member.value.AsClass()) return object->IsSystemClass() ? nullptr : &object->library;
  if (const ArrayValue* array = member.value.AsArray())
    return array->elementType.kind == BinaryType::Class ? &array->elementType.library : nullptr;
  return nullptr;
}

// Compares names and declared types position by position and ignores the values. Order matters
// because a record that reuses a layout carries neither names nor types, only values in the order
// of the first one.
bool SameLayout(const ClassValue& a, const ClassValue& b) {
  if (a.members.size() != b.members.size()) return false;
  for (size_t i = 0; i < a.members.size(); ++i)
    if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
  return true;
}

// Holds the state of one run and is good for a single graph: Run moves the buffer out at the end
// but leaves the ids and maps filled. It keeps plain pointers into the graph, so the graph must
// stay alive and unchanged until Run returns.
class GraphWriter {
 public:
  std::vector<uint8_t> Run(const ClassValue& root) {
    // The root takes id 1 before anything is written, because the header has to name it.
    const int32_t rootId = NewId();
    out_.Record(RecordType::SerializedStreamHeader);
    out_.Int32(rootId);
    out_.Int32(wire::kNoHeaders);
    out_.Int32(wire::kMajorVersion);
    out_.Int32(wire::kMinorVersion);
    // Registering the root up front means that a node pointing back to it gets a reference instead
    // of a second copy.
    objectIds_[&root] = rootId;
    queue_.push_back({rootId, &root});
    // Writing a node may queue more nodes. Using a queue instead of recursion keeps a deeply
    // nested graph from using up the call stack.
    while (!queue_.empty()) {
      // This must be a copy, as pop_front destroys the entry.
      const Pending next = queue_.front();
      queue_.pop_front();
      if (const auto* object = std::get_if<const ClassValue*>(&next.node))
        WriteClass(**object, next.id);
      else
        WriteArray(*std::get<const ArrayValue*>(next.node), next.id);
    }
    out_.Record(RecordType::MessageEnd);
    return out_.Take();
  }

 private:
  using Node = std::variant<const ClassValue*, const ArrayValue*>;
  // A node whose id is already in use by a reference but whose record has not been written yet.
  struct Pending {
    int32_t id;
    Node node;
  };
  // The object whose record spelled out the names and types of a class: its id for later records
  // to point at, and the object itself for comparing layouts.
  struct Layout {
    int32_t id;
    const ClassValue* first;
  };

  int32_t NewId() {
    // Checked before the increment, which would otherwise overflow; the largest int32 is therefore
    // never handed out.
    if (nextId_ == std::numeric_limits<int32_t>::max()) throw WriteError("too many objects");
    return nextId_++;
  }

  void EnsureLibrary(const std::string& library) {
    // An empty name stands for the core library, which gets no record and no id.
    if (library.empty() || libraryIds_.contains(library)) return;
    const int32_t id = NewId();
    libraryIds_[library] = id;
    out_.Record(RecordType::BinaryLibrary);
    out_.Int32(id);
    out_.String(library);
  }

  void WriteClass(const ClassValue& object, int32_t id) {
    // Libraries go out before the record whose member types or values name them, as the formatter
    // resolves every member's assembly before writing the class record.
    EnsureLibrary(object.library);
    for (const Member& member : object.members) {
      // The library of the value comes before that of the declared type, and this order decides
      // their ids. If both are the same, the second call returns at once.
      if (const std::string* library = LibraryOf(member)) EnsureLibrary(*library);
      if (member.type.kind == BinaryType::Class) EnsureLibrary(member.type.library);
    }
    // The library is part of the key, so classes of the same name in two libraries keep separate
    // layouts.
    const auto key = std::make_pair(object.name, object.library);
    const auto layout = layouts_.find(key);
    if (layout != layouts_.end() && SameLayout(*layout->second.first, object)) {
      out_.Record(RecordType::ClassWithId);
      out_.Int32(id);
      out_.Int32(layout->second.id);
    } else {
      WriteClassRecord(object, id);
      // The first layout of a class stays registered. If instances come with layouts A, B, B, A,
      // the first three are written in full and the last refers back to the first.
      layouts_.try_emplace(key, Layout{id, &object});
    }
    for (const Member& member : object.members) WriteMember(object, member);
  }

  void WriteClassRecord(const ClassValue& object, int32_t id) {
    out_.Record(object.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                       : RecordType::ClassWithMembersAndTypes);
    out_.Int32(id);
    out_.String(object.name);
    out_.Int32(CountOf(object.members.size(), "class \"" + object.name + "\""));
    // Names, kind codes and extra type data go out as three separate runs, not member by member.
    // For an Int32 a and a String b that is a, b, then 0, 1, then just 8, as String has no extra
    // data.
    for (const Member& member : object.members) out_.String(member.name);
    for (const Member& member : object.members) out_.Byte(static_cast<uint8_t>(member.type.kind));
    for (const Member& member : object.members) WriteTypeInfo(object, member);
    // The lookup cannot miss, because WriteClass has registered the library before calling this.
    if (!object.IsSystemClass()) out_.Int32(libraryIds_.at(object.library));
  }

  void WriteTypeInfo(const ClassValue& owner, const Member& member) {
    const MemberType& type = member.type;
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        out_.Byte(static_cast<uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        out_.String(type.className);
        break;
      case BinaryType::Class:
        // Must come before the lookup below: EnsureLibrary skips empty names, so at() would find
        // nothing and throw a different exception.
        if (type.library.empty()) throw WriteError(Where(owner, member) + ": class type without a library");
        out_.String(type.className);
        out_.Int32(libraryIds_.at(type.library));
        break;
      default:
        break;
    }
  }

  static std::string Where(const ClassValue& owner, const Member& member) { return owner.name + "." + member.name; }

  void WriteMember(const ClassValue& owner, const Member& member) {
    if (!Fits(member.type, member.value))
      throw WriteError(Where(owner, member) + ": declared type does not hold " + KindName(member.value));
    // A declared primitive is written as bare bytes without a record type, since the class record
    // already states its kind.
    if (member.type.kind == BinaryType::Primitive) {
      const auto* unit = member.value.Get<char16_t>();
      // A single surrogate has no UTF-8 form and would be stored as U+FFFD, so the value would
      // change without notice.
      if (unit && IsSurrogate(*unit)) throw WriteError(Where(owner, member) + ": a lone surrogate is no char");
      out_.Primitive(member.value);
    } else if (member.value.IsNull()) {
      out_.Record(RecordType::ObjectNull);
    } else {
      WriteReferenceOrInline(member.value);
    }
  }

  // Anything but a declared primitive: a boxed primitive, a string, or a reference to a node.
  void WriteReferenceOrInline(const Value& value) {
    if (value.Primitive()) {
      out_.Record(RecordType::MemberPrimitiveTyped);
      out_.Byte(static_cast<uint8_t>(*value.Primitive()));
      out_.Primitive(value);
    } else if (const std::string* text = value.AsString()) {
      WriteString(*text);
    } else if (const auto* object = value.ClassNode()) {
      WriteReference(object->get(), object->get());
    } else {
      const ArrayValue* array = value.ArrayNode()->get();
      WriteReference(array, array);
    }
  }

  void WriteString(const std::string& text) {
    // Strings are matched by content. The first use writes the text with a new id, and later uses
    // write only a reference to that id.
    if (const auto known = stringIds_.find(text); known != stringIds_.end()) {
      out_.Record(RecordType::MemberReference);
      out_.Int32(known->second);
      return;
    }
    const int32_t id = NewId();
    stringIds_.emplace(text, id);
    out_.Record(RecordType::BinaryObjectString);
    out_.Int32(id);
    out_.String(text);
  }

  void WriteReference(const void* identity, Node node) {
    // The address identifies a node, so two equal but separate nodes are written twice. The 0 is a
    // placeholder that is replaced at once for a new entry; real ids start at 1. As a node is
    // queued only on its first reference, even a cycle comes to an end.
    auto [entry, isNew] = objectIds_.try_emplace(identity, 0);
    if (isNew) {
      entry->second = NewId();
      queue_.push_back({entry->second, node});
    }
    out_.Record(RecordType::MemberReference);
    out_.Int32(entry->second);
  }

  void WriteArray(const ArrayValue& array, int32_t id) {
    const MemberType& element = array.elementType;
    const int32_t length = CountOf(array.items.size(), "array");
    // Items are checked before the record starts, so the code below can rely on each one matching
    // the element type.
    for (const Value& item : array.items)
      if (!Fits(element, item)) throw WriteError("array element type does not hold " + KindName(item));
    switch (element.kind) {
      case BinaryType::Primitive:
        out_.Record(RecordType::ArraySinglePrimitive);
        out_.Int32(id);
        out_.Int32(length);
        out_.Byte(static_cast<uint8_t>(element.primitive));
        WritePrimitiveItems(array);
        return;
      case BinaryType::String:
        out_.Record(RecordType::ArraySingleString);
        out_.Int32(id);
        out_.Int32(length);
        break;
      case BinaryType::Object:
        out_.Record(RecordType::ArraySingleObject);
        out_.Int32(id);
        out_.Int32(length);
        break;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        // Has to happen before the record type is written, or the library record would land in the
        // middle of the array record.
        EnsureLibrary(element.library);
        out_.Record(RecordType::BinaryArray);
        out_.Int32(id);
        out_.Byte(wire::kSingleArray);
        out_.Int32(1);  // rank
        out_.Int32(length);
        out_.Byte(static_cast<uint8_t>(element.kind));
        out_.String(element.className);
        if (element.kind == BinaryType::Class) {
          if (element.library.empty()) throw WriteError("array of a class type without a library");
          out_.Int32(libraryIds_.at(element.library));
        }
        break;
      default:
        // Element kinds that are themselves arrays end up here.
        throw WriteError("arrays of arrays are not supported");
    }
    WriteReferenceItems(array);
  }

  void WritePrimitiveItems(const ArrayValue& array) {
    if (array.elementType.primitive != PrimitiveType::Char) {
      for (const Value& item : array.items) out_.Primitive(item);
      return;
    }
    // A char array goes out as one UTF-8 run, so a surrogate pair becomes one four-byte sequence.
    std::u16string units;
    units.reserve(array.items.size());
    // Get cannot return null here, because WriteArray has checked that each item is a char.
    for (const Value& item : array.items) units.push_back(*item.Get<char16_t>());
    // The length already written counts units, so a surrogate pair counts as two there although it
    // forms one sequence here.
    out_.Utf16(units);
  }

  void WriteReferenceItems(const ArrayValue& array) {
    for (const Value& item : array.items) {
      if (item.IsNull()) {
        // Nulls are only counted until another item or the end of the array follows. Three nulls
        // and a string become one run record with count 3, then the string.
        ++pendingNulls_;
        continue;
      }
      FlushNulls();
      WriteReferenceOrInline(item);
    }
    // Writes out a run of nulls that reaches the end of the array.
    FlushNulls();
  }

  // Picks the shortest record for the run: one byte for a single null, two bytes for 2 to 255,
  // five bytes from 256 on. With nothing pending it writes nothing, so it can be called before
  // each item.
  void FlushNulls() {
    if (pendingNulls_ == 1) {
      out_.Record(RecordType::ObjectNull);
    } else if (pendingNulls_ > 1 && pendingNulls_ < 256) {
      out_.Record(RecordType::ObjectNullMultiple256);
      out_.Byte(static_cast<uint8_t>(pendingNulls_));
    } else if (pendingNulls_ >= 256) {
      out_.Record(RecordType::ObjectNullMultiple);
      out_.Int32(pendingNulls_);
    }
    pendingNulls_ = 0;
  }

  wire::ByteWriter out_;
  int32_t nextId_ = 1;
  // Cannot overflow, as a run is no longer than its array, whose length has passed CountOf.
  int32_t pendingNulls_ = 0;
  // Keyed by address, which is unique only while the nodes stay alive.
  std::unordered_map<const void*, int32_t> objectIds_;
  std::unordered_map<std::string, int32_t> stringIds_;
  std::unordered_map<std::string, int32_t> libraryIds_;
  std::map<std::pair<std::string, std::string>, Layout> layouts_;
  std::deque<Pending> queue_;
};

}  // namespace

std::vector<uint8_t> Write(const ClassValue& root) {
  try {
    return GraphWriter().Run(root);
  } catch (const std::length_error& error) {
    // Length errors, such as that of an oversized string in the byte writer, are turned into a
    // WriteError with the same text. The partial output is lost with the temporary writer, so a
    // caller gets a complete stream or an exception.
    throw WriteError(error.what());
  }
}

}  // namespace engine::nrbf
