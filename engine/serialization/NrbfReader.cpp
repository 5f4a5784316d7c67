/*
 * Turns a binary-formatter byte stream into a tree of class, array and string values. Run first
 * reads the records in order, registering each object as a node and noting references as links,
 * because a target may come later in the stream. Only then does CheckGraph walk from the root to
 * reject cycles and deep nesting, after which Resolve puts the linked values into their slots.
 * Running totals of records, elements and text are held against the caller's limits throughout.
 * GraphFail throws a FormatError, which Read turns into a failed Result.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfWire.h"

namespace engine::nrbf {
namespace {

using wire::ByteReader;
using wire::RecordType;

// Member names and types of a class record, shared by every later short record of that class.
struct Layout {
  std::string name;
  // Stays empty for system classes, whose records carry no library id.
  std::string library;
  // Runs parallel to types: entry i of both describes member i, in stream order.
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

// A slot whose value is another object: filled in once the whole stream is read, since the
// formatter writes references before the objects they point to.
struct Link {
  // Index into the owner's members for a class, or into its items for an array.
  size_t slot;
  // An object id from the stream, not an index into nodes_, since the target may not be registered
  // yet.
  int32_t target;
};

// One object of the stream. The kind decides which fields are set: object and layout for a class,
// array for an array, text for a string. The pointers are to non-const values so that Resolve can
// still fill slots after other values have come to share them.
struct Node {
  enum class Kind { Class, Array, String } kind;
  // Left at 0 by the code that builds a node; Register sets it.
  int32_t id = 0;
  std::shared_ptr<ClassValue> object;
  std::shared_ptr<const Layout> layout;
  std::shared_ptr<ArrayValue> array;
  std::string text;
  std::vector<Link> links;
};

std::string RecordName(uint8_t type) { return "record kind " + std::to_string(type); }

class GraphReader {
 public:
  GraphReader(std::span<const uint8_t> bytes, const ReadLimits& limits) : in_(bytes), limits_(limits) {}

  ClassValue Run() {
    const int32_t rootId = ReadHeader();
    for (;;) {
      const uint8_t type = in_.Byte();
      // Reading stops here, so bytes after the end record are not looked at.
      if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (type == static_cast<uint8_t>(RecordType::BinaryLibrary))
        ReadLibrary();
      else if (IsObjectRecord(type))
        ReadObject(type, 0);
      else
        in_.Fail("unexpected " + RecordName(type) + " at the top level");
    }
    // The header names the root before any object exists, so the id can be looked up only after
    // the last record.
    const size_t root = IndexOf(rootId);
    if (nodes_[root].kind != Node::Kind::Class) GraphFail("the root object is not a class instance");
    // From here on nodes_ no longer grows, so these two vectors keep matching it index by index.
    state_.assign(nodes_.size(), Visit::New);
    height_.assign(nodes_.size(), 0);
    // Has to come before Resolve: links become shared pointers there, and a cycle of those would
    // never be freed.
    CheckGraph(root, 0);
    // Objects the root does not reach are still New and are skipped, so their links are neither
    // looked up nor checked against slot types.
    for (size_t index = 0; index < nodes_.size(); ++index)
      if (state_[index] == Visit::Done) Resolve(index);
    // Moving the root out is sound because no resolved slot can point to it: such a link would
    // have been a cycle.
    return std::move(*nodes_[root].object);
  }

 private:
  // New is not yet reached, Active is on the path now being walked, and Done has its whole subtree
  // checked.
  enum class Visit : uint8_t { New, Active, Done };

  // Faults of the graph as a whole, found once every record has been read.
  [[noreturn]] static void GraphFail(const std::string& what) { throw wire::FormatError(what); }

  static bool IsObjectRecord(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
      // Includes the two class kinds without member types, so that they get as far as ReadObject
      // and its more exact message.
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // The fields come in a fixed order: record kind, root id, header id, major version, minor
  // version. Returns the root id, which is not checked until all records are read.
  int32_t ReadHeader() {
    if (in_.remaining() == 0) in_.Fail("empty input");
    if (in_.Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
      in_.Fail("not a binary-formatter stream: no header record");
    const int32_t rootId = in_.Int32();
    in_.Int32();  // header id: remoting headers, absent from save files and not needed to read one
    const int32_t major = in_.Int32();
    const int32_t minor = in_.Int32();
    if (major != wire::kMajorVersion || minor != wire::kMinorVersion)
      in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return rootId;
  }

  // Counts that come from the input are checked before they size anything.
  size_t NonNegative(int32_t value, std::string_view what) {
    if (value < 0) {
      std::string message(what);
      message.append(" is negative");
      in_.Fail(message);
    }
    return static_cast<size_t>(value);
  }

  void SpendElements(size_t count) {
    // The total never exceeds the limit, so the subtraction cannot wrap, while adding first could
    // overflow. With a limit of 10 and 7 spent, a count of 4 fails against the 3 left.
    if (count > limits_.maxElements - elements_) in_.Fail("more values than the limit allows");
    elements_ += count;
  }

  void SpendText(size_t bytes) {
    if (bytes > limits_.maxTextBytes - textBytes_) in_.Fail("more string text than the limit allows");
    textBytes_ += bytes;
  }

  // Libraries and objects draw on the same allowance.
  void CountRecord() {
    if (++records_ > limits_.maxObjects) in_.Fail("more objects than the limit allows");
  }

  void ReadLibrary() {
    const int32_t id = in_.Int32();
    std::string name = in_.String(limits_.maxStringBytes);
    if (name.empty()) in_.Fail("library record without a name");
    CountRecord();
    // emplace keeps an existing entry and reports it, so a repeated id fails instead of changing
    // the library of later classes.
    if (!libraries_.emplace(id, std::move(name)).second)
      in_.Fail("library id " + std::to_string(id) + " defined twice");
  }

  // Looks only at libraries read so far, so a library record has to come before the first type
  // that uses it.
  const std::string& Library(int32_t id) {
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) in_.Fail("unknown library id " + std::to_string(id));
    return found->second;
  }

  // Gives the node its id and returns its index. Callers keep that index rather than a pointer or
  // reference, because the vector may move its nodes as it grows.
  size_t Register(int32_t id, Node node) {
    if (id == 0) in_.Fail("object id 0");
    CountRecord();
    node.id = id;
    // Runs before push_back, while the size of nodes_ is still the index the new node will get.
    if (!indexById_.emplace(id, nodes_.size()).second) in_.Fail("object id " + std::to_string(id) + " defined twice");
    nodes_.push_back(std::move(node));
    return nodes_.size() - 1;
  }

  size_t IndexOf(int32_t id) {
    const auto found = indexById_.find(id);
    if (found == indexById_.end()) GraphFail("reference to unknown object id " + std::to_string(id));
    return found->second;
  }

  // Reads the object record whose kind byte was just read; returns its id.
  int32_t ReadObject(uint8_t type, size_t depth) {
    // The caller has consumed the kind byte, so each branch starts at the object id. The depth is
    // passed on only to records that can contain other objects.
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadClass(static_cast<RecordType>(type), depth);
      case RecordType::BinaryObjectString:
        return ReadString().first;
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::ArraySinglePrimitive:
        return ReadPrimitiveArray();
      case RecordType::ArraySingleObject:
        return ReadSingleArray(MemberType::Object(), depth);
      case RecordType::ArraySingleString:
        return ReadSingleArray(MemberType::String(), depth);
      default:
        in_.Fail("class records without member types are not supported");
    }
  }

  // Returns the id for ReadObject and the text for ReadSlot, which stores it directly. The node
  // keeps its own copy for later references to the same id.
  std::pair<int32_t, std::string> ReadString() {
    const int32_t id = in_.Int32();
    std::string text = in_.String(limits_.maxStringBytes);
    SpendText(text.size());
    Register(id, Node{Node::Kind::String, 0, {}, {}, {}, text, {}});
    return {id, std::move(text)};
  }

  // Reads whatever follows a kind byte: a primitive code, a class name, a class name with library
  // id, or nothing.
  MemberType ReadTypeInfo(uint8_t kind) {
    switch (static_cast<BinaryType>(kind)) {
      case BinaryType::Primitive:
        return MemberType::Primitive(ReadPrimitiveCode());
      case BinaryType::String:
        return MemberType::String();
      case BinaryType::Object:
        return MemberType::Object();
      case BinaryType::SystemClass:
        return MemberType::SystemClass(in_.String(limits_.maxStringBytes));
      case BinaryType::Class: {
        // Read into a local first, because the order in which function arguments are evaluated is
        // not fixed and the name precedes the library id in the stream.
        std::string name = in_.String(limits_.maxStringBytes);
        return MemberType::Class(std::move(name), Library(in_.Int32()));
      }
      case BinaryType::ObjectArray:
        return MemberType::ObjectArray();
      case BinaryType::StringArray:
        return MemberType::StringArray();
      case BinaryType::PrimitiveArray:
        return MemberType::PrimitiveArray(ReadPrimitiveCode());
    }
    in_.Fail("unknown member type kind " + std::to_string(kind));
  }

  PrimitiveType ReadPrimitiveCode() {
    const uint8_t code = in_.Byte();
    const auto type = wire::PrimitiveFromCode(code);
    if (!type) in_.Fail("unsupported primitive type " + std::to_string(code));
    return *type;
  }

  std::shared_ptr<const Layout> ReadLayout(RecordType type) {
    auto layout = std::make_shared<Layout>();
    layout->name = in_.String(limits_.maxStringBytes);
    const size_t count = NonNegative(in_.Int32(), "member count");
    // Every member costs at least a name byte and a type byte, so this bounds the allocation.
    if (count > in_.remaining()) in_.Fail("member count runs past the input");
    layout->names.reserve(count);
    for (size_t i = 0; i < count; ++i) layout->names.push_back(in_.String(limits_.maxStringBytes));
    // The stream holds all the kind bytes first and the details after them, hence two loops. For a
    // string member followed by an int member that is two kind bytes, then one primitive code.
    std::vector<uint8_t> kinds(count);
    for (uint8_t& kind : kinds) kind = in_.Byte();
    layout->types.reserve(count);
    for (const uint8_t kind : kinds) layout->types.push_back(ReadTypeInfo(kind));
    // The library id comes after all the type details, so it cannot be read any earlier.
    if (type == RecordType::ClassWithMembersAndTypes) layout->library = Library(in_.Int32());
    return layout;
  }

  // Reads a class instance, taking its layout either from the record itself or, for the short
  // form, from an earlier object of the same class.
  int32_t ReadClass(RecordType type, size_t depth) {
    const int32_t id = in_.Int32();
    std::shared_ptr<const Layout> layout;
    if (type == RecordType::ClassWithId) {
      const int32_t metadataId = in_.Int32();
      const auto known = indexById_.find(metadataId);
      // Strings and arrays have no layout, so an id that names one of them fails just like an
      // unknown id.
      if (known == indexById_.end() || !nodes_[known->second].layout)
        in_.Fail("class record refers to unknown class metadata " + std::to_string(metadataId));
      // The copied pointer keeps the layout alive and in place while nested objects make nodes_
      // grow.
      layout = nodes_[known->second].layout;
    } else {
      layout = ReadLayout(type);
    }
    const size_t count = layout->names.size();
    // Each value takes at least one byte, whatever the class record that described it.
    if (count > in_.remaining()) in_.Fail("class values run past the input");
    // Charged for the short form too, so many instances of one large class cannot slip past the
    // element limit.
    SpendElements(count);
    auto object = std::make_shared<ClassValue>();
    object->name = layout->name;
    object->library = layout->library;
    object->members.reserve(count);
    // Registered before its values are read: links need the owner's index, and a nested object of
    // the same class may name this one as its metadata.
    const size_t index = Register(id, Node{Node::Kind::Class, 0, object, layout, {}, {}, {}});
    for (size_t slot = 0; slot < count; ++slot) {
      Value value = ReadMemberValue(layout->types[slot], index, slot, depth);
      // Pushed even when the value is still a null awaiting its link, so that members[slot] stays
      // in step with the layout.
      object->members.push_back(Member{layout->names[slot], layout->types[slot], std::move(value)});
    }
    return id;
  }

  Value ReadMemberValue(const MemberType& type, size_t owner, size_t slot, size_t depth) {
    // Primitive members are stored as bare values with no record kind byte, so the declared type
    // alone decides how many bytes to take.
    if (type.kind == BinaryType::Primitive) return in_.Primitive(type.primitive);
    const uint8_t record = NextValueRecord();
    // A run of nulls covers several slots, while a member is just one.
    if (record == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
        record == static_cast<uint8_t>(RecordType::ObjectNullMultiple))
      in_.Fail("null run outside an array");
    return ReadSlot(record, type, owner, slot, depth);
  }

  // Library records may precede any value that needs them.
  uint8_t NextValueRecord() {
    uint8_t record = in_.Byte();
    while (record == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      ReadLibrary();
      record = in_.Byte();
    }
    return record;
  }

  // One non-primitive slot whose record kind byte was just read. Returns the value, or null for now
  // when the slot links to an object.
  Value ReadSlot(uint8_t record, const MemberType& type, size_t owner, size_t slot, size_t depth) {
    switch (static_cast<RecordType>(record)) {
      case RecordType::ObjectNull:
        return {};
      case RecordType::MemberReference:
        // Only the id is noted; whether it exists and fits the slot's type is checked after
        // reading.
        nodes_[owner].links.push_back({slot, in_.Int32()});
        return {};
      case RecordType::BinaryObjectString: {
        if (type.kind != BinaryType::String && type.kind != BinaryType::Object)
          in_.Fail("a string where the declared type holds none");
        // The text goes straight into the slot without a link, and ReadString has already charged
        // it.
        return ReadString().second;
      }
      case RecordType::MemberPrimitiveTyped: {
        // The primitive brings its own type code, which only an object slot needs, as other slots
        // have a declared type.
        if (type.kind != BinaryType::Object) in_.Fail("a boxed primitive outside an object slot");
        return in_.Primitive(ReadPrimitiveCode());
      }
      default:
        break;
    }
    if (!IsObjectRecord(record)) in_.Fail("unexpected " + RecordName(record) + " as a value");
    // Checked before descending, so the limit also bounds how deep these functions recurse.
    if (depth + 1 > limits_.maxDepth) in_.Fail("objects nested deeper than the limit allows");
    const int32_t child = ReadObject(record, depth + 1);
    // The owner is looked up again by index, since reading the child may have moved the nodes. The
    // link is made only after the child's own records are complete.
    nodes_[owner].links.push_back({slot, child});
    return {};
  }

  // Charges the full declared length before any slot exists, so long null runs count against the
  // limit as well.
  size_t ReadArrayLength() {
    const size_t length = NonNegative(in_.Int32(), "array length");
    SpendElements(length);
    return length;
  }

  int32_t ReadPrimitiveArray() {
    const int32_t id = in_.Int32();
    const size_t length = ReadArrayLength();
    // Length comes before type code in this record, so it was read into a local on the line above.
    return ReadPrimitiveItems(id, ReadPrimitiveCode(), length);
  }

  int32_t ReadPrimitiveItems(int32_t id, PrimitiveType type, size_t length) {
    // Dividing avoids the overflow that length times size could have. With 20 bytes left and a
    // minimum of 8 per value, 20 / 8 is 2, so a length of 3 fails before anything is reserved.
    if (length > in_.remaining() / wire::MinimumPrimitiveSize(type)) in_.Fail("array runs past the input");
    auto array = std::make_shared<ArrayValue>();
    array->elementType = MemberType::Primitive(type);
    array->items.reserve(length);
    if (type == PrimitiveType::Char) {
      for (const char16_t unit : in_.Chars(length)) array->items.emplace_back(unit);
    } else {
      for (size_t i = 0; i < length; ++i) array->items.push_back(in_.Primitive(type));
    }
    // Can wait until the items are read, because primitives hold no links that would need the
    // node's index.
    Register(id, Node{Node::Kind::Array, 0, {}, {}, array, {}, {}});
    return id;
  }

  // The general array record: id, shape, rank, length, then element type. It ends in the same item
  // readers as the short array records.
  int32_t ReadBinaryArray(size_t depth) {
    const int32_t id = in_.Int32();
    const uint8_t shape = in_.Byte();
    if (shape != wire::kSingleArray) in_.Fail("only single-dimension arrays are supported");
    if (in_.Int32() != 1) in_.Fail("a single-dimension array of another rank");
    const size_t length = ReadArrayLength();
    const uint8_t kind = in_.Byte();
    const MemberType element = ReadTypeInfo(kind);
    switch (element.kind) {
      case BinaryType::Primitive:
        return ReadPrimitiveItems(id, element.primitive, length);
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
      case BinaryType::PrimitiveArray:
        in_.Fail("arrays of arrays are not supported");
      default:
        // Strings, objects and both class kinds end up here, as each of their slots starts with a
        // record kind byte.
        return ReadReferenceItems(id, element, length, depth);
    }
  }

  int32_t ReadSingleArray(const MemberType& element, size_t depth) {
    const int32_t id = in_.Int32();
    return ReadReferenceItems(id, element, ReadArrayLength(), depth);
  }

  int32_t ReadReferenceItems(int32_t id, const MemberType& element, size_t length, size_t depth) {
    auto array = std::make_shared<ArrayValue>();
    array->elementType = element;
    // Null runs let few bytes stand for many slots, so only the part the input can back is reserved.
    array->items.reserve(std::min(length, in_.remaining()));
    // Registered while still empty, because ReadSlot adds links to this node by index.
    const size_t index = Register(id, Node{Node::Kind::Array, 0, {}, {}, array, {}, {}});
    while (array->items.size() < length) {
      const uint8_t record = NextValueRecord();
      size_t nulls = 0;
      if (record == static_cast<uint8_t>(RecordType::ObjectNullMultiple256))
        nulls = in_.Byte();
      else if (record == static_cast<uint8_t>(RecordType::ObjectNullMultiple))
        nulls = NonNegative(in_.Int32(), "null run");
      else {
        // The slot number is the size before the push, which is exactly where the value lands.
        // Nested reads do not touch this array.
        array->items.push_back(ReadSlot(record, element, index, array->items.size(), depth));
        continue;
      }
      // An empty run would add nothing, and a long one would overfill the array: with 7 of 10
      // slots filled, a run of 4 fails. The loop condition keeps the subtraction from wrapping.
      if (nulls == 0 || nulls > length - array->items.size()) in_.Fail("null run does not fit its array");
      array->items.resize(array->items.size() + nulls);
    }
    return id;
  }

  // Rejects cycles and over-deep nesting among the objects the root reaches; marks them Done.
  size_t CheckGraph(size_t index, size_t depth) {
    // Stops the recursion itself; the check at the end covers objects whose subtree was walked
    // earlier.
    if (depth > limits_.maxDepth) GraphFail("objects nested deeper than the limit allows");
    // Meeting an object that is still on the current path means it contains itself. Meeting a
    // finished one is plain sharing and is allowed.
    if (state_[index] == Visit::Active)
      GraphFail("reference cycle through object id " + std::to_string(nodes_[index].id));
    if (state_[index] == Visit::New) {
      state_[index] = Visit::Active;
      // Becomes the length of the longest chain of objects below this one; 0 for an object that
      // links only to strings or to nothing.
      size_t height = 0;
      for (const Link& link : nodes_[index].links) {
        const size_t target = IndexOf(link.target);
        // Strings are copied as text and have no links, so they add no depth, but IndexOf has
        // already made sure that their id exists.
        if (nodes_[target].kind != Node::Kind::String) height = std::max(height, 1 + CheckGraph(target, depth + 1));
      }
      height_[index] = height;
      state_[index] = Visit::Done;
    }
    // A shared object is walked once but may be reached again further down. With a limit of 8, a
    // subtree of height 3 passes at depth 1, yet fails when met again at depth 6, as 6 + 3 is 9.
    if (depth + height_[index] > limits_.maxDepth) GraphFail("objects nested deeper than the limit allows");
    return height_[index];
  }

  // All slots of an array share its element type, so the slot number matters only for classes.
  const MemberType& SlotType(const Node& owner, size_t slot) const {
    return owner.kind == Node::Kind::Class ? owner.layout->types[slot] : owner.array->elementType;
  }

  // Replaces the placeholder nulls of one object with the values its links name. The order of
  // objects does not matter, because class and array slots share the target itself and see what is
  // filled in later.
  void Resolve(size_t index) {
    Node& owner = nodes_[index];
    for (const Link& link : owner.links) {
      const Node& target = nodes_[IndexOf(link.target)];
      const MemberType& type = SlotType(owner, link.slot);
      Value value;
      switch (target.kind) {
        case Node::Kind::String:
          if (type.kind != BinaryType::String && type.kind != BinaryType::Object)
            GraphFail("object id " + std::to_string(target.id) + " is a string where none belongs");
          // Each reference makes another copy of the text, so each is charged. A string of 1000
          // bytes with 50 references costs 51000 in all, which keeps a small input from growing
          // without bound.
          SpendText(target.text.size());
          value = target.text;
          break;
        case Node::Kind::Class:
          // Only the kind of slot is compared; the class name of the target may differ from the
          // declared one.
          if (type.kind != BinaryType::Object && type.kind != BinaryType::Class && type.kind != BinaryType::SystemClass)
            GraphFail("object id " + std::to_string(target.id) + " is a class instance where none belongs");
          value = Value::ClassRef(target.object);
          break;
        case Node::Kind::Array:
          if (!ArrayFits(type, target.array->elementType))
            GraphFail("object id " + std::to_string(target.id) + " is an array of the wrong kind");
          value = Value::ArrayRef(target.array);
          break;
      }
      if (owner.kind == Node::Kind::Class)
        owner.object->members[link.slot].value = std::move(value);
      else
        owner.array->items[link.slot] = std::move(value);
    }
  }

  // Whether an array may sit in a slot of the declared type.
  static bool ArrayFits(const MemberType& slot, const MemberType& element) {
    switch (slot.kind) {
      case BinaryType::Object:
      // Class kinds accept arrays because arrays of classes are declared under a class name such
      // as Foo[]. The element class is not compared with that name.
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return true;
      case BinaryType::ObjectArray:
        return element.kind == BinaryType::Object;
      case BinaryType::StringArray:
        return element.kind == BinaryType::String;
      case BinaryType::PrimitiveArray:
        return element.kind == BinaryType::Primitive && element.primitive == slot.primitive;
      // Primitive and string slots can never hold an array.
      default:
        return false;
    }
  }

  ByteReader in_;
  // Held by reference, so the limits must outlive the reader; Read ensures this by using the
  // reader only within its own call.
  const ReadLimits& limits_;
  // In order of registration. Nodes are never removed, so an index stays valid once given out.
  std::vector<Node> nodes_;
  // Maps stream ids to indexes in nodes_; ids need not be consecutive or ascending.
  std::unordered_map<int32_t, size_t> indexById_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::vector<Visit> state_;
  // Meaningful only for nodes whose state is Done.
  std::vector<size_t> height_;
  size_t records_ = 0;
  size_t elements_ = 0;
  size_t textBytes_ = 0;
};

}  // namespace

// The size check comes first, so an oversized input is turned away before any of it is parsed.
Result<ClassValue> Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
  if (bytes.size() > limits.maxInputBytes)
    return Result<ClassValue>::Fail("input of " + std::to_string(bytes.size()) + " bytes exceeds the limit");
  try {
    return Result<ClassValue>::Ok(GraphReader(bytes, limits).Run());
  } catch (const wire::FormatError& error) {
    return Result<ClassValue>::Fail(error.what());
  } catch (const std::bad_alloc&) {
    // The reader is a temporary, so the half-built graph has already been freed by the time this
    // result is made.
    return Result<ClassValue>::Fail("out of memory while reading");
  }
}

}  // namespace engine::nrbf
