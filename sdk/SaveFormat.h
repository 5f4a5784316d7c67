#pragma once
// The save-file form of the game's plain records: one .NET binary-formatter graph, as the game's
// C# classes were written by the formatter. A record is a class of the game's assembly named by
// its registered type name ("Ostrak.GameConfig"), its fields become members of the same names in
// declaration order, std::vector fields are generic List<T>s, nested records are nested classes.
//
// Field kinds: bool, the sized integers, float, double, std::string, std::vector of std::string or
// int32, and records registered with OSTRAK_SAVE_RECORD (also as std::vector of them). A record
// must be registered before it is saved, nested in a saved record, or read back:
//
//   OSTRAK_REGISTER(GameConfig, "Ostrak.GameConfig") { ... }
//   OSTRAK_SAVE_RECORD(GameConfig);
//
// Reading is by member name: members the file lacks keep the record's defaults and members the
// record lacks are skipped, so a cache written by an older build still reads. A null string reads
// as "", a null list as empty and a null nested record as its defaults.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfValue.h"

namespace Ostrak {

// Bytes that are no save of the wanted type, or a type the format cannot hold.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveFormat {
 public:
  SaveFormat() = delete;

  // How values of one C++ type are held in a graph.
  struct Codec {
    ostrak::nrbf::MemberType declaredType;
    std::function<ostrak::nrbf::Value(const void* value)> write;
    // Throws SaveFormatError when the value is of another kind.
    std::function<void(const ostrak::nrbf::Value& value, void* out)> read;
  };

  template <class T>
  static bool RegisterRecord() {
    AddCodec(typeid(T), RecordCodec(T::StaticType()));
    AddCodec(typeid(std::vector<T>), ListCodec<T>(CodecFor(typeid(T))));
    return true;
  }

  // Throws SaveFormatError.
  template <class T>
  static ostrak::nrbf::ClassValue ToGraph(const T& data) {
    return ToGraph(typeid(T), &data);
  }
  template <class T>
  static T FromGraph(const ostrak::nrbf::ClassValue& graph) {
    T data{};
    FromGraph(typeid(T), graph, &data);
    return data;
  }
  template <class T>
  static std::vector<std::uint8_t> Write(const T& data) {
    return WriteGraph(ToGraph(data));
  }
  template <class T>
  static T Read(std::span<const std::uint8_t> bytes) {
    return FromGraph<T>(ReadGraph(bytes));
  }

  static std::vector<std::uint8_t> WriteGraph(const ostrak::nrbf::ClassValue& graph);
  static ostrak::nrbf::ClassValue ReadGraph(std::span<const std::uint8_t> bytes);

  // A List<E> of elements held by the element codec.
  template <class E>
  static Codec ListCodec(const Codec& element) {
    Codec list;
    list.declaredType = ostrak::nrbf::ListType(element.declaredType);
    list.write = [element](const void* value) {
      std::vector<ostrak::nrbf::Value> items;
      for (const E& item : *static_cast<const std::vector<E>*>(value)) items.push_back(element.write(&item));
      return ostrak::nrbf::Value(ostrak::nrbf::MakeList(element.declaredType, std::move(items)));
    };
    list.read = [element](const ostrak::nrbf::Value& value, void* out) {
      auto& target = *static_cast<std::vector<E>*>(out);
      const std::vector<ostrak::nrbf::Value> items =
          ListItems(value, ostrak::nrbf::ListClassName(element.declaredType));
      std::vector<E> result(items.size());
      for (size_t i = 0; i < items.size(); ++i) element.read(items[i], &result[i]);
      target = std::move(result);
    };
    return list;
  }

 private:
  static void AddCodec(std::type_index type, Codec codec);
  static const Codec& CodecFor(std::type_index type);
  static Codec RecordCodec(const engine::TypeInfo& type);
  // The live items of a list of the named class; a null list has none.
  static std::vector<ostrak::nrbf::Value> ListItems(const ostrak::nrbf::Value& value, const std::string& listClassName);
  static ostrak::nrbf::ClassValue ToGraph(std::type_index type, const void* data);
  static void FromGraph(std::type_index type, const ostrak::nrbf::ClassValue& graph, void* out);
};

}  // namespace Ostrak

#define OSTRAK_SAVE_RECORD(Type)                                                    \
  [[maybe_unused]] static const bool OSTRAK_CONCAT(ostrakSaveRecord, __COUNTER__) = \
      ::Ostrak::SaveFormat::RegisterRecord<Type>()
