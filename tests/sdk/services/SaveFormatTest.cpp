// The save form of the game's records: what the bridge writes for a record is what the .NET
// formatter writes for the same C# class, and every record the game saves reads back unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeRegistration.h"
#include "engine/serialization/NrbfList.h"
#include "sdk/GameConfig.h"
#include "sdk/SaveFormat.h"
#include "sdk/TrackingEvent.h"

namespace services_test {

// [Serializable] class SaveProbe { string name; int count; bool enabled; List<string> items; }
struct SaveProbe {
  OSTRAK_RECORD(SaveProbe)

  std::string name;
  std::int32_t count = 0;
  bool enabled = false;
  std::vector<std::string> items;

  bool operator==(const SaveProbe&) const = default;
};

// A record with a field kind the save form has no answer for.
struct UnsavableProbe {
  OSTRAK_RECORD(UnsavableProbe)

  std::vector<float> weights;
};

}  // namespace services_test

OSTRAK_REGISTER(services_test::SaveProbe, "SaveProbe") {
  type.Field("name", &services_test::SaveProbe::name);
  type.Field("count", &services_test::SaveProbe::count);
  type.Field("enabled", &services_test::SaveProbe::enabled);
  type.Field("items", &services_test::SaveProbe::items);
}
OSTRAK_SAVE_RECORD(services_test::SaveProbe);

OSTRAK_REGISTER(services_test::UnsavableProbe, "ServicesTest.UnsavableProbe") {
  type.Field("weights", &services_test::UnsavableProbe::weights);
}
OSTRAK_SAVE_RECORD(services_test::UnsavableProbe);

namespace services_test {
namespace {

namespace nrbf = engine::nrbf;
using Ostrak::SaveFormat;
using Ostrak::SaveFormatError;

// Little-endian bytes, raw text and 7-bit length prefixed text (lengths below 128).
class Bytes {
 public:
  Bytes& operator()(std::initializer_list<std::uint8_t> bytes) {
    data_.insert(data_.end(), bytes);
    return *this;
  }
  Bytes& Raw(std::string_view text) {
    data_.insert(data_.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& Text(std::string_view text) {
    data_.push_back(static_cast<std::uint8_t>(text.size()));
    return Raw(text);
  }
  Bytes& Int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i)
      data_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  std::vector<std::uint8_t> data() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

constexpr std::string_view GAME_LIBRARY = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view STRING_LIST =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// What the formatter writes for new SaveProbe { name = "ab", count = 7, enabled = true,
// items = new List<string> { "x", "y" } }: the list's array has grown to 4 slots and its version
// counts the two Adds. Object ids run through the root, the library and each string in order.
std::vector<std::uint8_t> FormatterBytesOfSaveProbe() {
  Bytes bytes;
  bytes({0x00}).Int32(1).Int32(-1).Int32(1).Int32(0);  // header: root id 1, version 1.0
  bytes({0x0C}).Int32(2).Text(GAME_LIBRARY);           // the game's library, id 2
  // ClassWithMembersAndTypes, id 1: names; String, Primitive, Primitive, SystemClass; Int32,
  // Boolean, the list's class; library 2.
  bytes({0x05}).Int32(1).Text("SaveProbe").Int32(4).Text("name").Text("count").Text("enabled").Text("items");
  bytes({0x01, 0x00, 0x00, 0x03})({0x08, 0x01}).Text(STRING_LIST).Int32(2);
  bytes({0x06}).Int32(3).Text("ab");  // name: BinaryObjectString id 3
  bytes.Int32(7);                     // count
  bytes({0x01});                      // enabled
  bytes({0x09}).Int32(4);             // items: MemberReference to id 4
  // SystemClassWithMembersAndTypes, id 4: StringArray, Primitive Int32, Primitive Int32.
  bytes({0x04}).Int32(4).Text(STRING_LIST).Int32(3).Text("_items").Text("_size").Text("_version");
  bytes({0x06, 0x00, 0x00, 0x08, 0x08});
  bytes({0x09}).Int32(5).Int32(2).Int32(2);  // _items: reference to id 5; _size 2; _version 2
  bytes({0x11}).Int32(5).Int32(4);           // ArraySingleString id 5, four slots
  bytes({0x06}).Int32(6).Text("x")({0x06}).Int32(7).Text("y");
  bytes({0x0D, 0x02});  // two null slots
  bytes({0x0B});        // MessageEnd
  return bytes.data();
}

SaveProbe SampleProbe() { return SaveProbe{"ab", 7, true, {"x", "y"}}; }

TEST(SaveFormatTest, ARecordIsWrittenAsTheFormatterWritesItsClass) {
  EXPECT_EQ(SaveFormat::Write(SampleProbe()), FormatterBytesOfSaveProbe());
}

TEST(SaveFormatTest, TheFormattersBytesReadBackAsTheRecord) {
  EXPECT_EQ(SaveFormat::Read<SaveProbe>(FormatterBytesOfSaveProbe()), SampleProbe());
}

Ostrak::GameConfig SampleConfig() {
  Ostrak::GameConfig config;
  config.cfgId = "remote-7";
  config.pushNotificationMinLevel = 9;
  config.debugCode = "sos";
  config.reviewLevel = 3;
  config.showCrossPromote = true;
  config.levelsData = {"PinPull_1", "RoadCross_1", "Stencil_1", "PinPull_2", "UFO_1"};
  config.adsFrequencyDef.Interstitial = 45;
  config.adsFrequencyDef.NumOfRetry = 1;
  return config;
}

std::vector<Ostrak::TrackingEvent> SampleQueue(int count) {
  std::vector<Ostrak::TrackingEvent> queue;
  for (int i = 0; i < count; ++i)
    queue.push_back({"level_attempts_" + std::to_string(i), i % 2 ? "PinPull_1" : "", 1700000000000 + i * 250,
                     "0b9f5e36-1d7c-4c58-8f2a-6a1d3e9b7c40", "remote-7", "1.0.0-1"});
  return queue;
}

// Every record the game keeps in a save file, in the shapes the game produces.
TEST(SaveFormatTest, EverySavedRecordReadsBackUnchanged) {
  const Ostrak::GameConfig defaults;
  EXPECT_EQ(SaveFormat::Read<Ostrak::GameConfig>(SaveFormat::Write(SampleConfig())), SampleConfig());
  EXPECT_EQ(SaveFormat::Read<Ostrak::GameConfig>(SaveFormat::Write(defaults)), defaults);
  for (int count : {0, 1, 5, 17}) {
    const auto queue = SampleQueue(count);
    EXPECT_EQ(SaveFormat::Read<std::vector<Ostrak::TrackingEvent>>(SaveFormat::Write(queue)), queue)
        << count << " events";
  }
}

TEST(SaveFormatTest, RecordsAreClassesOfTheGamesLibraryNamedAfterTheirType) {
  const nrbf::ClassValue graph = SaveFormat::ToGraph(SampleConfig());
  EXPECT_EQ(graph.name, "Ostrak.GameConfig");
  EXPECT_EQ(graph.library, std::string(nrbf::kGameLibrary));
  std::vector<std::string> names;
  for (const auto& member : graph.members) names.push_back(member.name);
  EXPECT_EQ(names, (std::vector<std::string>{"cfgId", "pushNotificationMinLevel", "debugCode", "reviewLevel",
                                             "showCrossPromote", "levelsData", "adsFrequencyDef"}));
  EXPECT_EQ(graph.FindMember("reviewLevel")->type, nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32));
  EXPECT_EQ(graph.FindMember("levelsData")->type, nrbf::ListType(nrbf::MemberType::String()));
  EXPECT_EQ(graph.FindMember("adsFrequencyDef")->type, nrbf::MemberType::Class("Ostrak.AdsFrequencyDef"));
  EXPECT_EQ(SaveFormat::ToGraph(SampleQueue(1)).name,
            nrbf::ListClassName(nrbf::MemberType::Class("Ostrak.TrackingEvent")));
}

TEST(SaveFormatTest, ASaveOfAnotherTypeIsRefused) {
  EXPECT_THROW(SaveFormat::Read<std::vector<Ostrak::TrackingEvent>>(SaveFormat::Write(SampleConfig())),
               SaveFormatError);
  EXPECT_THROW(SaveFormat::Read<Ostrak::GameConfig>(SaveFormat::Write(SampleQueue(2))), SaveFormatError);
  EXPECT_THROW(SaveFormat::Read<Ostrak::GameConfig>(SaveFormat::Write(SampleProbe())), SaveFormatError);
  // An empty list of strings is still no list of events.
  EXPECT_THROW(SaveFormat::FromGraph<std::vector<Ostrak::TrackingEvent>>(*nrbf::MakeStringList({})), SaveFormatError);
}

TEST(SaveFormatTest, BrokenBytesAreRefused) {
  std::vector<std::uint8_t> bytes = SaveFormat::Write(SampleConfig());
  EXPECT_THROW(SaveFormat::Read<Ostrak::GameConfig>(std::span(bytes).first(bytes.size() / 2)), SaveFormatError);
  EXPECT_THROW(SaveFormat::Read<Ostrak::GameConfig>(std::vector<std::uint8_t>{}), SaveFormatError);
}

// A cache written by another build may lack members or carry more; members are matched by name.
TEST(SaveFormatTest, MembersAreMatchedByNameAndMissingOnesKeepTheirDefaults) {
  nrbf::ClassValue graph{"Ostrak.GameConfig",
                         std::string(nrbf::kGameLibrary),
                         {{"retired", nrbf::MemberType::String(), "old"},
                          {"reviewLevel", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32), std::int32_t{2}},
                          {"cfgId", nrbf::MemberType::String(), nrbf::Value{}}}};
  const auto config = SaveFormat::FromGraph<Ostrak::GameConfig>(graph);
  Ostrak::GameConfig expected;
  expected.reviewLevel = 2;
  expected.cfgId = "";  // a null string reads as empty
  EXPECT_EQ(config, expected);
}

TEST(SaveFormatTest, AMemberOfAnotherKindIsRefusedWithItsName) {
  nrbf::ClassValue graph{"Ostrak.GameConfig",
                         std::string(nrbf::kGameLibrary),
                         {{"reviewLevel", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int64), std::int64_t{2}}}};
  try {
    SaveFormat::FromGraph<Ostrak::GameConfig>(graph);
    FAIL() << "an Int64 was read into an Int32 field";
  } catch (const SaveFormatError& error) {
    EXPECT_NE(std::string(error.what()).find("Ostrak.GameConfig.reviewLevel"), std::string::npos) << error.what();
  }
}

TEST(SaveFormatTest, AFieldKindWithoutSaveFormIsNamedWhenWriting) {
  try {
    SaveFormat::Write(UnsavableProbe{{0.5f}});
    FAIL() << "a list of floats was written";
  } catch (const SaveFormatError& error) {
    EXPECT_NE(std::string(error.what()).find("ServicesTest.UnsavableProbe.weights"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace services_test
