// The exact bytes the .NET BinaryFormatter writes for two small graphs, record by record. Integers
// are little-endian; a string is a 7-bit length prefix followed by its UTF-8 bytes (the long type
// names are spelled as text after their prefix byte). Object ids come from one counter in the order
// the formatter first meets each object, library or string.
#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/NrbfFixtures.h"

namespace engine::nrbf {
namespace {

using fixtures::Bytes;
using fixtures::Hex;

// The C# side:
//   [Serializable] public class SaveProbe { public string name; public int count; public bool enabled;
//                                           public List<string> items; }
//   new SaveProbe { name = "ab", count = 7, enabled = true, items = new List<string> { "x", "y" } }
// Two Adds grow the list's array to capacity 4 and its _version to 2.
std::vector<uint8_t> SaveProbeBytes() {
  return Bytes()
      // SerializationHeaderRecord: kind 00, root id 1, header id -1, version 1.0
      ({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})
      // BinaryLibrary: kind 0C, library id 2 (the root took id 1), name of 0x46 = 70 bytes
      ({0x0C, 0x02, 0x00, 0x00, 0x00, 0x46})("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
      // ClassWithMembersAndTypes: kind 05, object id 1, name "SaveProbe", 4 members
      ({0x05, 0x01, 0x00, 0x00, 0x00, 0x09})("SaveProbe")({0x04, 0x00, 0x00, 0x00})
      //   member names "name", "count", "enabled", "items"
      ({0x04})("name")({0x05})("count")({0x07})("enabled")({0x05})("items")
      //   binary types: String 01, Primitive 00, Primitive 00, SystemClass 03
      ({0x01, 0x00, 0x00, 0x03})
      //   additional infos: Int32 08, Boolean 01, the list's type name (0x7F = 127 bytes)
      ({0x08, 0x01, 0x7F})(
          "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
          "Culture=neutral, PublicKeyToken=b77a5c561934e089]]")
      //   library id 2
      ({0x02, 0x00, 0x00, 0x00})
      // name: BinaryObjectString kind 06, object id 3, "ab"
      ({0x06, 0x03, 0x00, 0x00, 0x00, 0x02, 'a', 'b'})
      // count: int32 7
      ({0x07, 0x00, 0x00, 0x00})
      // enabled: true
      ({0x01})
      // items: MemberReference kind 09 to object id 4, written later
      ({0x09, 0x04, 0x00, 0x00, 0x00})
      // SystemClassWithMembersAndTypes: kind 04, object id 4, the list's type name, 3 members
      ({0x04, 0x04, 0x00, 0x00, 0x00, 0x7F})(
          "System.Collections.Generic.List`1[[System.String, mscorlib, "
          "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]")({0x03, 0x00, 0x00, 0x00})
      //   member names "_items", "_size", "_version"
      ({0x06})("_items")({0x05})("_size")({0x08})("_version")
      //   binary types: StringArray 06, Primitive 00, Primitive 00; additional infos: Int32 08, Int32 08
      ({0x06, 0x00, 0x00, 0x08, 0x08})
      // _items: MemberReference to object id 5
      ({0x09, 0x05, 0x00, 0x00, 0x00})
      // _size: 2
      ({0x02, 0x00, 0x00, 0x00})
      // _version: 2
      ({0x02, 0x00, 0x00, 0x00})
      // ArraySingleString: kind 11, object id 5, length 4
      ({0x11, 0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00})
      //   BinaryObjectString id 6 "x", BinaryObjectString id 7 "y"
      ({0x06, 0x06, 0x00, 0x00, 0x00, 0x01, 'x'})({0x06, 0x07, 0x00, 0x00, 0x00, 0x01, 'y'})
      //   ObjectNullMultiple256: kind 0D, 2 nulls (the unused capacity)
      ({0x0D, 0x02})
      // MessageEnd: kind 0B
      ({0x0B});
}

// The C# side, with the session id, configuration id, app version and empty value each one string
// instance shared by both events (the formatter tells strings apart by identity, the literals here
// are interned):
//   new List<TrackingEvent>(queue) where queue holds
//     new TrackingEvent("open", "", 1700000000000, "s1", "c", "1.0-3") and
//     new TrackingEvent("loading_start", "", 1700000000250, "s1", "c", "1.0-3")
std::vector<uint8_t> TrackingQueueBytes() {
  return Bytes()
      // SerializationHeaderRecord: root id 1, header id -1, version 1.0
      ({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})
      // BinaryLibrary id 2: the root list lives in mscorlib, but its _items member's type
      // TrackingEvent[] needs the game's library before the list's record can name it
      ({0x0C, 0x02, 0x00, 0x00, 0x00, 0x46})("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
      // SystemClassWithMembersAndTypes: kind 04, object id 1, type name of 0x7A = 122 bytes, 3 members
      ({0x04, 0x01, 0x00, 0x00, 0x00, 0x7A})(
          "System.Collections.Generic.List`1[[TrackingEvent, Assembly-CSharp, "
          "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]")({0x03, 0x00, 0x00, 0x00})({0x06})("_items")(
          {0x05})("_size")({0x08})("_version")
      //   binary types: Class 04, Primitive 00, Primitive 00
      ({0x04, 0x00, 0x00})
      //   additional infos: class "TrackingEvent[]" in library 2, Int32 08, Int32 08
      ({0x0F})("TrackingEvent[]")({0x02, 0x00, 0x00, 0x00, 0x08, 0x08})
      // _items: reference to id 3; _size 2; _version 2
      ({0x09, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00})
      // BinaryArray: kind 07, object id 3, Single 00, rank 1, length 4
      ({0x07, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00})
      //   element type Class 04 "TrackingEvent" in library 2
      ({0x04, 0x0D})("TrackingEvent")({0x02, 0x00, 0x00, 0x00})
      //   references to ids 4 and 5, then 2 nulls
      ({0x09, 0x04, 0x00, 0x00, 0x00, 0x09, 0x05, 0x00, 0x00, 0x00, 0x0D, 0x02})
      // ClassWithMembersAndTypes: kind 05, object id 4, "TrackingEvent", 6 members
      ({0x05, 0x04, 0x00, 0x00, 0x00, 0x0D})("TrackingEvent")({0x06, 0x00, 0x00, 0x00})({0x09})("eventName")({0x05})(
          "value")({0x08})("timeInMs")({0x02})("id")({0x05})("cfgId")({0x0A})("appVersion")
      //   binary types: String, String, Primitive, String, String, String; Int64 09; library id 2
      ({0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x09, 0x02, 0x00, 0x00, 0x00})
      //   eventName: string id 6 "open"; value: string id 7 ""
      ({0x06, 0x06, 0x00, 0x00, 0x00, 0x04})("open")({0x06, 0x07, 0x00, 0x00, 0x00, 0x00})
      //   timeInMs: 1700000000000
      ({0x00, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00})
      //   id: string id 8 "s1"; cfgId: string id 9 "c"; appVersion: string id 10 "1.0-3"
      ({0x06, 0x08, 0x00, 0x00, 0x00, 0x02})("s1")({0x06, 0x09, 0x00, 0x00, 0x00, 0x01})("c")(
          {0x06, 0x0A, 0x00, 0x00, 0x00, 0x05})("1.0-3")
      // ClassWithId: kind 01, object id 5, metadata of object 4
      ({0x01, 0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00})
      //   eventName: string id 11 "loading_start"; value: reference to string 7
      ({0x06, 0x0B, 0x00, 0x00, 0x00, 0x0D})("loading_start")({0x09, 0x07, 0x00, 0x00, 0x00})
      //   timeInMs: 1700000000250
      ({0xFA, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00})
      //   id, cfgId, appVersion: references to strings 8, 9, 10
      ({0x09, 0x08, 0x00, 0x00, 0x00, 0x09, 0x09, 0x00, 0x00, 0x00, 0x09, 0x0A, 0x00, 0x00, 0x00})
      // MessageEnd
      ({0x0B});
}

struct FixedStream {
  const char* name;
  ClassValue (*graph)();
  std::vector<uint8_t> (*bytes)();
};

class FormatterBytes : public ::testing::TestWithParam<FixedStream> {};

TEST_P(FormatterBytes, WriterEmitsTheFormattersBytes) {
  EXPECT_EQ(Hex(Write(GetParam().graph())), Hex(GetParam().bytes()));
}

TEST_P(FormatterBytes, ReaderRebuildsTheGraphFromTheFormattersBytes) {
  const auto read = Read(GetParam().bytes());
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(*read == GetParam().graph());
}

INSTANTIATE_TEST_SUITE_P(Nrbf, FormatterBytes,
                         ::testing::Values(FixedStream{"SaveProbe", fixtures::SaveProbe, SaveProbeBytes},
                                           FixedStream{"TrackingQueue", fixtures::TrackingQueue, TrackingQueueBytes}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::nrbf
