/*
 * Converts C++ records to and from NRBF object graphs, and those graphs to and from bytes. Saving
 * goes through ToGraph and then WriteGraph, loading through ReadGraph and then FromGraph. The
 * conversion rests on one shared table that maps a C++ type to a Codec: its declared member type,
 * a writer and a reader. A record's codec walks the reflected fields and looks up the codec of
 * each, so nested records and lists work by recursion. Mismatches and errors of the NRBF layer
 * reach the caller as SaveFormatError.
 */
#include "sdk/SaveFormat.h"

#include <map>
#include <memory>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace Ostrak {
namespace {

namespace nrbf = ostrak::nrbf;

std::map<std::type_index, SaveFormat::Codec>& Codecs() {
  // Created on first use, so records that register during static initialisation find a constructed
  // map whatever the order of the source files.
  static std::map<std::type_index, SaveFormat::Codec> codecs;
  return codecs;
}

std::string KindOf(const nrbf::Value& value) {
  if (value.IsNull()) return "null";
  if (value.AsString()) return "a string";
  if (const nrbf::ClassValue* object = value.AsClass()) return "an instance of " + object->name;
  if (value.AsArray()) return "an array";
  return "another primitive";
}

[[noreturn]] void ThrowKind(const char* expected, const nrbf::Value& value) {
  throw SaveFormatError(std::string("expected ") + expected + ", found " + KindOf(value));
}

// Reading demands exactly the type P and converts nothing: an Int32 in the save does not fill an
// Int64 field but throws. The reader keeps the name as a bare pointer, so it must outlive the
// codec, as the string literals passed below do.
template <class P>
SaveFormat::Codec PrimitiveCodec(nrbf::PrimitiveType type, const char* name) {
  return {nrbf::MemberType::Primitive(type),
          [](const void* value) { return nrbf::Value(*static_cast<const P*>(value)); },
          [name](const nrbf::Value& value, void* out) {
            const P* held = value.Get<P>();
            if (!held) ThrowKind(name, value);
            *static_cast<P*>(out) = *held;
          }};
}

SaveFormat::Codec StringCodec() {
  return {nrbf::MemberType::String(),
          [](const void* value) { return nrbf::Value(*static_cast<const std::string*>(value)); },
          [](const nrbf::Value& value, void* out) {
            auto& target = *static_cast<std::string*>(out);
            // A std::string has no null state, so null is read as empty text.
            if (value.IsNull()) {
              target.clear();
              return;
            }
            const std::string* text = value.AsString();
            if (!text) ThrowKind("a string", value);
            target = *text;
          }};
}

// The field kinds every record may use; records add themselves with OSTRAK_SAVE_RECORD.
bool RegisterBuiltInKinds() {
  using P = nrbf::PrimitiveType;
  // Must be Codecs() and not RegisteredCodecs(): this function runs while the static in
  // RegisteredCodecs() is being initialised, and entering that initialisation again is undefined
  // behaviour.
  auto& codecs = Codecs();
  codecs.emplace(typeid(bool), PrimitiveCodec<bool>(P::Boolean, "a Boolean"));
  codecs.emplace(typeid(std::int8_t), PrimitiveCodec<std::int8_t>(P::SByte, "an SByte"));
  codecs.emplace(typeid(std::uint8_t), PrimitiveCodec<std::uint8_t>(P::Byte, "a Byte"));
  codecs.emplace(typeid(std::int16_t), PrimitiveCodec<std::int16_t>(P::Int16, "an Int16"));
  codecs.emplace(typeid(std::uint16_t), PrimitiveCodec<std::uint16_t>(P::UInt16, "a UInt16"));
  codecs.emplace(typeid(std::int32_t), PrimitiveCodec<std::int32_t>(P::Int32, "an Int32"));
  codecs.emplace(typeid(std::uint32_t), PrimitiveCodec<std::uint32_t>(P::UInt32, "a UInt32"));
  codecs.emplace(typeid(std::int64_t), PrimitiveCodec<std::int64_t>(P::Int64, "an Int64"));
  codecs.emplace(typeid(std::uint64_t), PrimitiveCodec<std::uint64_t>(P::UInt64, "a UInt64"));
  codecs.emplace(typeid(float), PrimitiveCodec<float>(P::Single, "a Single"));
  codecs.emplace(typeid(double), PrimitiveCodec<double>(P::Double, "a Double"));
  codecs.emplace(typeid(std::string), StringCodec());
  // The list codecs are built from their element's codec, so the element types have to be in the
  // map before this point; at() would throw otherwise.
  codecs.emplace(typeid(std::vector<std::string>), SaveFormat::ListCodec<std::string>(codecs.at(typeid(std::string))));
  codecs.emplace(typeid(std::vector<std::int32_t>),
                 SaveFormat::ListCodec<std::int32_t>(codecs.at(typeid(std::int32_t))));
  return true;
}

std::map<std::type_index, SaveFormat::Codec>& RegisteredCodecs() {
  // The static's initialiser runs once, on the first call, so the built-in kinds are present
  // before a record is added or a codec is looked up.
  static const bool builtIn = RegisterBuiltInKinds();
  (void)builtIn;
  return Codecs();
}

}  // namespace

// Assignment replaces an existing codec, so the last registration of a type counts.
void SaveFormat::AddCodec(std::type_index type, Codec codec) { RegisteredCodecs()[type] = std::move(codec); }

// The reference stays valid while further types are added, because std::map does not move its
// elements.
const SaveFormat::Codec& SaveFormat::CodecFor(std::type_index type) {
  const auto& codecs = RegisteredCodecs();
  auto found = codecs.find(type);
  if (found == codecs.end())
    throw SaveFormatError(std::string("no save form for the C++ type ") + type.name() +
                          " (a record needs OSTRAK_SAVE_RECORD)");
  return found->second;
}

// Field codecs are looked up when a record is written or read, not when it registers, so records
// may register in any order.
SaveFormat::Codec SaveFormat::RecordCodec(const engine::TypeInfo& type) {
  // The lambdas below keep this pointer, so the TypeInfo must live as long as the codec.
  const engine::TypeInfo* record = &type;
  Codec codec;
  codec.declaredType = nrbf::MemberType::Class(type.Name());
  codec.write = [record](const void* value) {
    auto object = std::make_shared<nrbf::ClassValue>();
    object->name = record->Name();
    object->library = std::string(nrbf::kGameLibrary);
    record->ForEachField(value, [&](const engine::FieldInfo& field, const void* owner) {
      const Codec* fieldCodec = nullptr;
      try {
        fieldCodec = &CodecFor(field.access->ValueType());
      } catch (const SaveFormatError& error) {
        // Names the record and field, since the C++ type name in the inner message does not tell
        // where the type is used.
        throw SaveFormatError(record->Name() + "." + field.name + ": " + error.what());
      }
      // The accessor hands out a writable address; this side only reads through it.
      const void* address = field.access->Address(const_cast<void*>(owner));
      object->members.push_back({field.name, fieldCodec->declaredType, fieldCodec->write(address)});
    });
    return nrbf::Value(std::move(object));
  };
  codec.read = [record](const nrbf::Value& value, void* out) {
    // A null object leaves the target as the caller prepared it, defaults included.
    if (value.IsNull()) return;
    const nrbf::ClassValue* object = value.AsClass();
    if (!object) ThrowKind(("an instance of " + record->Name()).c_str(), value);
    if (object->name != record->Name())
      throw SaveFormatError("expected an instance of " + record->Name() + ", found " + object->name);
    record->ForEachField(out, [&](const engine::FieldInfo& field, void* owner) {
      const nrbf::Value* member = object->Find(field.name);
      // A field missing from the save keeps its present value, so a save written before the field
      // existed still loads. Members of the save that the record does not have are not looked at.
      if (!member) return;
      try {
        CodecFor(field.access->ValueType()).read(*member, field.access->Address(owner));
      } catch (const SaveFormatError& error) {
        // Each level of nesting adds its own prefix, which yields a path such as "Save.player:
        // Player.gold: expected an Int32, found a string".
        throw SaveFormatError(record->Name() + "." + field.name + ": " + error.what());
      }
    });
  };
  return codec;
}

// Null gives an empty list. Otherwise the class name must match listClassName exactly, which
// rejects a list of another element type before its items are read.
std::vector<nrbf::Value> SaveFormat::ListItems(const nrbf::Value& value, const std::string& listClassName) {
  if (value.IsNull()) return {};
  const nrbf::ClassValue* list = value.AsClass();
  if (!list) ThrowKind("a list", value);
  if (list->name != listClassName) throw SaveFormatError("expected a " + listClassName + ", found " + list->name);
  auto items = nrbf::ListItems(*list);
  if (!items) throw SaveFormatError(items.error());
  return std::move(items).value();
}

nrbf::ClassValue SaveFormat::ToGraph(std::type_index type, const void* data) {
  const nrbf::Value root = CodecFor(type).write(data);
  const nrbf::ClassValue* object = root.AsClass();
  // A type such as std::string has a codec but does not write a class instance, so it cannot be
  // the root of a save.
  if (!object) throw SaveFormatError(std::string("the C++ type ") + type.name() + " is no class in a save");
  // Returned as a copy, because the object belongs to root, which ends with this function.
  return *object;
}

void SaveFormat::FromGraph(std::type_index type, const nrbf::ClassValue& graph, void* out) {
  // Codecs read from a Value, so the graph is copied into a shared object that can be wrapped in
  // one.
  CodecFor(type).read(nrbf::Value(std::make_shared<const nrbf::ClassValue>(graph)), out);
}

std::vector<std::uint8_t> SaveFormat::WriteGraph(const nrbf::ClassValue& graph) {
  try {
    return nrbf::Write(graph);
  } catch (const nrbf::WriteError& error) {
    throw SaveFormatError(error.what());
  }
}

nrbf::ClassValue SaveFormat::ReadGraph(std::span<const std::uint8_t> bytes) {
  auto graph = nrbf::Read(bytes);
  // The reader reports bad bytes in its result, unlike the writer, which throws; both end as
  // SaveFormatError.
  if (!graph) throw SaveFormatError(graph.error());
  return std::move(graph).value();
}

}  // namespace Ostrak
