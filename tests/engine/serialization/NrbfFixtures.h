/*
 * Supplies the serialization tests with input from two sides. The graph functions build ClassValue
 * trees in memory, where a member is a name, a declared type and a value; tests pass them to Write
 * and compare them with what Read returns. Nested objects are shared pointers to const nodes, so
 * one node can stand in several places and tests can check its identity. Bytes works from the
 * other end: chained calls append raw records with no check that they form a valid stream, which
 * lets tests spell out broken ones. Hex turns a stream into text for comparison.
 */
#pragma once
// Graphs shaped like the game's saves, and a byte builder for hand-made streams.
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf::fixtures {

inline MemberType Int32Type() { return MemberType::Primitive(PrimitiveType::Int32); }
inline MemberType BoolType() { return MemberType::Primitive(PrimitiveType::Boolean); }

// [Serializable] class SaveProbe { string name; int count; bool enabled; List<string> items; }
// with name "ab", count 7, enabled true and items built as new List<string> { "x", "y" }.
inline ClassValue SaveProbe() {
  // The list brings more than its two strings into the graph: two items get a backing array of 4
  // slots, so two nulls follow "x" and "y".
  return ClassValue{"SaveProbe",
                    std::string(kGameLibrary),
                    {{"name", MemberType::String(), "ab"},
                     {"count", Int32Type(), 7},
                     {"enabled", BoolType(), true},
                     {"items", ListType(MemberType::String()), MakeStringList({"x", "y"})}}};
}

// Returns a shared node rather than a plain ClassValue so that it can go straight into
// MakeClassList. The sessionId argument ends up in the member called "id". The time has to be an
// Int64, since a value such as 1700000000000 is far above the Int32 maximum of 2147483647.
inline Value::ClassRef TrackingEvent(const std::string& eventName, const std::string& value, int64_t timeInMs,
                                     const std::string& sessionId, const std::string& cfgId,
                                     const std::string& appVersion) {
  return std::make_shared<const ClassValue>(
      ClassValue{"TrackingEvent",
                 std::string(kGameLibrary),
                 {{"eventName", MemberType::String(), eventName},
                  {"value", MemberType::String(), value},
                  {"timeInMs", MemberType::Primitive(PrimitiveType::Int64), timeInMs},
                  {"id", MemberType::String(), sessionId},
                  {"cfgId", MemberType::String(), cfgId},
                  {"appVersion", MemberType::String(), appVersion}}});
}

// "tracking.bin": a List<TrackingEvent> of two events of one session.
inline ClassValue TrackingQueue() {
  // The dereference copies the list object out of its shared node, while the events stay shared.
  // Two instances of one class are needed here so that the second can be written as a short record
  // that points back to the first one's layout.
  return *MakeClassList("TrackingEvent", {TrackingEvent("open", "", 1700000000000, "s1", "c", "1.0-3"),
                                          TrackingEvent("loading_start", "", 1700000000250, "s1", "c", "1.0-3")});
}

// "save.bin": one GameConfig with its nested AdsFrequencyDef and level list.
inline ClassValue GameConfig() {
  // Built before the root because the root's member holds a reference to this node, not a nested
  // copy.
  auto ads = std::make_shared<const ClassValue>(ClassValue{"AdsFrequencyDef",
                                                           std::string(kGameLibrary),
                                                           {{"DelayLoadBanner", Int32Type(), 5},
                                                            {"DelayLoadRV", Int32Type(), 5},
                                                            {"DelayLoadInt", Int32Type(), 30},
                                                            {"Interstitial", Int32Type(), 90},
                                                            {"RetryTime", Int32Type(), 10},
                                                            {"WaitingTime", Int32Type(), 10},
                                                            {"NumOfRetry", Int32Type(), 3}}});
  // Other tests lean on these exact contents. The Limits cases set ceilings that this graph must
  // exceed, for example 20 bytes of text against 55 in "localConfig" and the five level names, and
  // a round-trip test expects "Dry_01" at index 4 and an Interstitial of 90.
  return ClassValue{"GameConfig",
                    std::string(kGameLibrary),
                    {{"cfgId", MemberType::String(), "localConfig"},
                     {"pushNotificationMinLevel", Int32Type(), 15},
                     {"debugCode", MemberType::String(), ""},
                     {"reviewLevel", Int32Type(), 5},
                     {"showCrossPromote", BoolType(), false},
                     {"levelsData", ListType(MemberType::String()),
                      MakeStringList({"PinPull_01", "RoadCross_01", "PinPull_02", "UFO_01", "Dry_01"})},
                     {"adsFrequencyDef", MemberType::Class("AdsFrequencyDef"), ads}}};
}

// "numbers.dat" / "recognizer.dat": one RecognizerData holding a template library as text.
inline ClassValue RecognizerData() {
  // The two newline-ended rows are one string member, so line breaks have to survive the trip as
  // ordinary characters.
  return ClassValue{"RecognizerData",
                    std::string(kGameLibrary),
                    {{"Content", MemberType::String(), "1|0,0;0,1;0,2\n7|0,0;1,0;0,2\n"}}};
}

// One graph that exercises every record kind the writer emits: each primitive kind, boxed values,
// every array record, null runs of each length class, shared nodes, a second library, a class
// written twice (short record) and core-library classes.
inline ClassValue EveryRecordKind() {
  // Differs from kGameLibrary so that the stream has to define two libraries. The badge member has
  // an object from it, while missingBadge is null and refers to it through its declared type
  // alone.
  const std::string otherLibrary = "Ostrak.Extras, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
  // Makes a new node on each call, so two calls give two distinct objects even for equal levels.
  auto child = [](int32_t level) {
    return std::make_shared<const ClassValue>(
        ClassValue{"Ostrak.Probe.Child", std::string(kGameLibrary), {{"level", Int32Type(), level}}});
  };
  // Called once and kept, because this same node must appear in "objects", as the first of
  // "children" and as "favourite". Calling child(1) again in those places would give equal but
  // unshared nodes and break the identity checks in the round-trip tests.
  const auto shared = child(1);
  auto array = [](MemberType element, std::vector<Value> items) {
    return std::make_shared<const ArrayValue>(ArrayValue{std::move(element), std::move(items)});
  };
  // The array ends up with 306 slots holding null runs of 1, 2 and 300: a lone null, a run whose
  // count fits one byte, and a run above 255 that needs a four-byte count. Changing these lengths
  // can drop a record kind from the fixture.
  std::vector<Value> names{"a", Value{}, "a"};
  names.insert(names.end(), 2, Value{});
  names.push_back("b");
  names.insert(names.end(), 300, Value{});
  // The empty library name marks a core-library class, which is why the member that holds it is
  // declared with SystemClass and not Class.
  auto version = std::make_shared<const ClassValue>(
      ClassValue{"System.Version", "", {{"_Major", Int32Type(), 4}, {"_Minor", Int32Type(), 0}}});
  auto extra = std::make_shared<const ClassValue>(
      ClassValue{"Ostrak.Extras.Badge", otherLibrary, {{"title", MemberType::String(), "gold"}}});
  using P = PrimitiveType;
  // Literals carry explicit types so that the held C++ type agrees with the declared primitive.
  // Several values lie outside the neighbouring type: 4000000000 does not fit Int32 and
  // 18000000000000000000 does not fit Int64, so a wrong width or sign shows. The chars 0xD83D and
  // 0xDE00 are a surrogate pair, two elements that form one four-byte UTF-8 sequence. Since -0.0
  // compares equal to 0.0, a lost sign shows in the bytes rather than in a numeric comparison. The
  // two empty lists share one backing array.
  return ClassValue{
      "Ostrak.Probe.Everything",
      std::string(kGameLibrary),
      {{"flag", MemberType::Primitive(P::Boolean), true},
       {"byteValue", MemberType::Primitive(P::Byte), uint8_t{250}},
       {"letter", MemberType::Primitive(P::Char), char16_t{0x00E9}},
       {"ratio", MemberType::Primitive(P::Double), -1.5e300},
       {"shortValue", MemberType::Primitive(P::Int16), int16_t{-12345}},
       {"intValue", MemberType::Primitive(P::Int32), int32_t{-2000000000}},
       {"longValue", MemberType::Primitive(P::Int64), int64_t{-9000000000000000000}},
       {"signedByte", MemberType::Primitive(P::SByte), int8_t{-100}},
       {"scale", MemberType::Primitive(P::Single), 0.25f},
       {"ushortValue", MemberType::Primitive(P::UInt16), uint16_t{65000}},
       {"uintValue", MemberType::Primitive(P::UInt32), uint32_t{4000000000u}},
       {"ulongValue", MemberType::Primitive(P::UInt64), uint64_t{18000000000000000000u}},
       {"text", MemberType::String(), "h\xC3\xA9llo \xE2\x9C\x93"},
       {"sameText", MemberType::String(), "a"},
       {"noText", MemberType::String(), Value{}},
       {"emptyText", MemberType::String(), ""},
       {"boxedInt", MemberType::Object(), int32_t{42}},
       {"boxedText", MemberType::Object(), "boxed"},
       {"boxedNothing", MemberType::Object(), Value{}},
       {"ints", MemberType::PrimitiveArray(P::Int32), array(MemberType::Primitive(P::Int32), {1, -2, 3})},
       {"chars", MemberType::PrimitiveArray(P::Char),
        array(MemberType::Primitive(P::Char), {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{'a'}})},
       {"doubles", MemberType::PrimitiveArray(P::Double), array(MemberType::Primitive(P::Double), {0.5, -0.0})},
       {"names", MemberType::StringArray(), array(MemberType::String(), names)},
       {"objects", MemberType::ObjectArray(),
        array(MemberType::Object(), {int64_t{7}, "a", Value{}, Value{}, Value::ClassRef(shared),
                                     Value::ArrayRef(array(MemberType::String(), {"inner"}))})},
       {"children", MemberType::Class("Ostrak.Probe.Child[]"),
        array(MemberType::Class("Ostrak.Probe.Child"), {Value::ClassRef(shared), child(2), Value{}})},
       {"favourite", MemberType::Class("Ostrak.Probe.Child"), Value::ClassRef(shared)},
       {"versions", MemberType::SystemClass("System.Version[]"),
        array(MemberType::SystemClass("System.Version"), {Value::ClassRef(version)})},
       {"tags", ListType(MemberType::String()), MakeStringList({"x"})},
       {"scores", ListType(MemberType::Primitive(P::Int32)), MakePrimitiveList(P::Int32, {10, 20, 30, 40, 50})},
       {"noTags", ListType(MemberType::String()), MakeStringList({})},
       {"alsoNoTags", ListType(MemberType::String()), MakeStringList({})},
       {"badge", MemberType::Class("Ostrak.Extras.Badge", otherLibrary), Value::ClassRef(extra)},
       {"missingBadge", MemberType::Class("Ostrak.Extras.Badge", otherLibrary), Value{}}}};
}

// Little-endian byte builder for hand-made and expected streams.
class Bytes {
 public:
  // A braced list of constants selects this overload, and one that does not fit a byte fails to
  // compile as a narrowing conversion.
  Bytes& operator()(std::initializer_list<uint8_t> bytes) {
    data_.insert(data_.end(), bytes);
    return *this;
  }
  Bytes& operator()(const std::vector<uint8_t>& bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  // Raw characters without a length prefix.
  Bytes& operator()(std::string_view ascii) {
    // A string literal arrives here through its terminating zero, so text with an embedded zero
    // byte would be cut short; use the braced form for that.
    data_.insert(data_.end(), ascii.begin(), ascii.end());
    return *this;
  }
  Bytes& Int32(int32_t value) {
    // The cast to unsigned comes before the shift so that negative values yield their two's
    // complement bytes: -1 becomes FF FF FF FF, and 1000 becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A length-prefixed string (lengths below 128).
  Bytes& Text(std::string_view text) {
    // The limit of 127 comes from the prefix format, where a set high bit means that another
    // length byte follows. Longer text needs a prefix written by hand, as the test with the
    // one-megabyte string does.
    data_.push_back(static_cast<uint8_t>(text.size()));
    return (*this)(text);
  }
  // Writes 17 bytes: the record kind 0, the root id, a header id of -1 and the version as major 1,
  // minor 0. The root id must be the id of a later class record for the stream to be readable.
  Bytes& Header(int32_t rootId = 1) {
    (*this)({0x00}).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    return *this;
  }
  // Class records name their library by this id, so the call has to come before them, and the id
  // may not be used for an object as well in a well-formed stream.
  Bytes& GameLibrary(int32_t id = 2) {
    (*this)({0x0C}).Int32(id).Text(kGameLibrary);
    return *this;
  }
  // The reference lasts as long as the builder does; the conversion below copies instead, so a
  // chained temporary can be returned or stored as a vector.
  const std::vector<uint8_t>& data() const { return data_; }
  operator std::vector<uint8_t>() const { return data_; }

 private:
  std::vector<uint8_t> data_;
};

// Hex dump, 16 bytes a line, so a failing comparison shows where two streams part.
inline std::string Hex(const std::vector<uint8_t>& bytes) {
  std::ostringstream out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The cast to int makes the stream print a number, since uint8_t would be written as a
    // character. The width applies to one output only and is therefore set again for each byte.
    out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(bytes[i]);
    out << ((i % 16 == 15) ? '\n' : ' ');
  }
  return out.str();
}

}  // namespace engine::nrbf::fixtures
