// Save files come from disk: whatever they hold, the reader answers with a graph or an error, never
// a crash, a hang or an allocation the input cannot justify.
#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/NrbfFixtures.h"

namespace engine::nrbf {
namespace {

using fixtures::Bytes;

// Starting points for the truncation and corruption tests. Their running time grows with the
// square of a stream's length, so a much larger graph here would slow both noticeably.
std::vector<std::vector<uint8_t>> ValidStreams() {
  return {Write(fixtures::SaveProbe()), Write(fixtures::GameConfig()), Write(fixtures::TrackingQueue()),
          Write(fixtures::EveryRecordKind())};
}

TEST(NrbfHostileInput, EveryTruncationIsRejected) {
  for (const auto& stream : ValidStreams()) {
    // Runs from the empty prefix up to the stream without its last byte. That longest prefix holds
    // the whole graph and lacks just the end record, so the reader must insist on that record even
    // when the graph is already complete.
    for (size_t length = 0; length < stream.size(); ++length) {
      const auto read = Read(std::span(stream).first(length));
      ASSERT_FALSE(read) << "prefix of " << length << " bytes was accepted";
      // A refusal without a message would leave the caller nothing to report, so the text is
      // checked too.
      ASSERT_FALSE(read.error().empty());
    }
  }
}

// Under the sanitizers this shows every corrupted byte is handled safely; whatever is accepted must
// also be writable again, so the reader never hands on a graph the rest of the game cannot save.
TEST(NrbfHostileInput, CorruptedBytesAreReadSafely) {
  for (const auto& stream : ValidStreams()) {
    for (size_t at = 0; at < stream.size(); ++at) {
      // The masks invert the whole byte, flip its top bit and flip its lowest bit. On a byte of
      // 0x01 they give 0xFE, 0x81 and 0x00, so counts and ids turn large, negative or off by one.
      for (const uint8_t mask : {0xFF, 0x80, 0x01}) {
        auto corrupted = stream;
        corrupted[at] ^= mask;
        const auto read = Read(corrupted);
        // Acceptance is allowed here, because a changed letter inside a string still leaves a
        // valid stream. What is checked is that Write does not throw on such a graph.
        if (read) {
          EXPECT_NO_THROW(Write(*read)) << "byte " << at;
        }
      }
    }
  }
}

// A root class "Probe" in the game's library with one member "m": its type bytes, its value bytes,
// and records that follow the root.
std::vector<uint8_t> RootWith(const std::vector<uint8_t>& type, const std::vector<uint8_t>& value,
                              const std::vector<uint8_t>& trailer = {}) {
  // Everything up to the member name is fixed: object 1, library 2, one member. The argument bytes
  // are inserted unchecked, so a case can put a value under a type that does not fit it.
  std::vector<uint8_t> bytes = Bytes().Header().GameLibrary()({0x05}).Int32(1).Text("Probe").Int32(1).Text("m");
  bytes.insert(bytes.end(), type.begin(), type.end());
  // The class's own library id stands after the member types and before the values, which is why
  // it is added between the two arguments.
  const std::vector<uint8_t> library = Bytes().Int32(2);
  bytes.insert(bytes.end(), library.begin(), library.end());
  bytes.insert(bytes.end(), value.begin(), value.end());
  bytes.insert(bytes.end(), trailer.begin(), trailer.end());
  bytes.push_back(0x0B);
  return bytes;
}

// A reference may come before the record it names. Cases use this to put the reference in the
// root's member and the object in the trailer.
std::vector<uint8_t> Reference(int32_t id) { return Bytes()({0x09}).Int32(id); }

// The name becomes the suffix of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
struct Hostile {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* error;  // a part of the expected error text
};

class HostileStreams : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileStreams, AreRejectedWithAReason) {
  const auto read = Read(GetParam().bytes);
  ASSERT_FALSE(read);
  // Matching a part of the message shows that the stream was refused for the intended reason and
  // not because of some earlier slip in the hand-made bytes. Rewording an error in the reader
  // therefore means changing the table as well.
  EXPECT_NE(read.error().find(GetParam().error), std::string::npos) << read.error();
}

// Type bytes for a member declared as class "Node": kind 4, the name, then library id 2, which is
// the one RootWith defines. RootWith adds another 2 after it for the root class itself.
const std::vector<uint8_t> kNodeClass = Bytes()({0x04}).Text("Node").Int32(2);

// Many streams stop right after the bad record, so the reader must object there and not first at
// the missing end. Values are chosen to hit one check: a length prefix of FF FF FF FF 07 decodes
// to 2147483647 and breaks the length limit, while one ending in 0F needs more than 31 bits and is
// itself out of range. StringPastTheInput announces 16 bytes and supplies 3. In TwoObjectCycle
// object 1 refers to 3, a short record with the layout of 1, whose member refers back to 1.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, HostileStreams,
    ::testing::Values(
        // not a stream, or an unfinished one
        Hostile{"Empty", {}, "empty input"}, Hostile{"NoHeader", {0x0B}, "no header record"},
        Hostile{"Version2", Bytes()({0x00}).Int32(1).Int32(-1).Int32(2).Int32(0)({0x0B}), "format version 2.0"},
        Hostile{"NoEndRecord", Bytes().Header().GameLibrary(), "input ends"},
        // lengths and counts the input cannot back
        Hostile{"HugeClassName", Bytes().Header()({0x05}).Int32(1)({0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
                "exceeds the limit"},
        Hostile{"StringPastTheInput", Bytes().Header()({0x06}).Int32(1)({0x10})("abc"), "runs past the input"},
        Hostile{"LengthPrefixOutOfRange", Bytes().Header()({0x06}).Int32(1)({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
                "out of range"},
        Hostile{"HugePrimitiveArray", Bytes().Header()({0x0F}).Int32(1).Int32(0x7FFFFFFF)({0x08}), "limit"},
        Hostile{"PrimitiveArrayPastTheInput", Bytes().Header()({0x0F}).Int32(1).Int32(1000)({0x08}).Int32(1),
                "array runs past the input"},
        Hostile{"HugeArrayOfNulls", Bytes().Header()({0x10}).Int32(1).Int32(0x7FFFFFFF)({0x0E}).Int32(0x7FFFFFFF),
                "limit"},
        Hostile{"NullRunLongerThanItsArray", Bytes().Header()({0x10}).Int32(1).Int32(2)({0x0E}).Int32(3),
                "null run does not fit"},
        Hostile{"EmptyNullRun", Bytes().Header()({0x10}).Int32(1).Int32(2)({0x0D, 0x00}), "null run does not fit"},
        Hostile{"NegativeArrayLength", Bytes().Header()({0x11}).Int32(1).Int32(-1), "negative"},
        Hostile{"MemberCountPastTheInput", Bytes().Header().GameLibrary()({0x05}).Int32(1).Text("A").Int32(0x7FFFFFFF),
                "member count runs past the input"},
        // record kinds that do not belong where they stand
        Hostile{"UnknownRecordKind", Bytes().Header()({0x63}), "record kind 99"},
        Hostile{"ReferenceAtTopLevel", Bytes().Header()({0x09}).Int32(1), "record kind 9 at the top level"},
        Hostile{"RemotingMethodCall", Bytes().Header()({0x15}), "record kind 21"},
        Hostile{"UntypedClassRecord", Bytes().Header()({0x03}).Int32(1).Text("A").Int32(0), "without member types"},
        Hostile{"NullRunInAMember", RootWith({0x01}, {0x0D, 0x02}), "null run outside an array"},
        Hostile{"BoxedPrimitiveInAString", RootWith({0x01}, Bytes()({0x08, 0x08}).Int32(7)), "boxed primitive outside"},
        Hostile{"BoxedString", RootWith({0x02}, {0x08, 0x12, 0x00}), "unsupported primitive type 18"},
        Hostile{"StringInAClassMember", RootWith(kNodeClass, Bytes()({0x06}).Int32(3).Text("x")), "a string where"},
        Hostile{"DateTimeMember", RootWith({0x00, 0x0D}, Bytes().Int32(0).Int32(0)), "unsupported primitive type 13"},
        Hostile{"UnknownMemberKind", RootWith({0x09}, {0x0A}), "unknown member type kind 9"},
        Hostile{"JaggedArray", Bytes().Header()({0x07}).Int32(1)({0x01}).Int32(1).Int32(0), "only single-dimension"},
        Hostile{"RankTwoSingleArray", Bytes().Header()({0x07}).Int32(1)({0x00}).Int32(2), "another rank"},
        Hostile{"ArrayOfArrays", Bytes().Header()({0x07}).Int32(1)({0x00}).Int32(1).Int32(0)({0x06}),
                "arrays of arrays"},
        Hostile{"InvalidChar", RootWith({0x00, 0x03}, {0xFF}), "invalid UTF-8 in a char"},
        Hostile{"CharOutsideTheBasicPlane", RootWith({0x00, 0x03}, {0xF0, 0x9F, 0x98, 0x80}), "outside the basic"},
        Hostile{"CharArraySplittingAPair", Bytes().Header()({0x0F}).Int32(1).Int32(1)({0x03, 0xF0, 0x9F, 0x98, 0x80}),
                "inside a surrogate pair"},
        // ids that are reused, missing or point at the wrong kind of object
        Hostile{"UnknownLibrary", Bytes().Header()({0x05}).Int32(1).Text("A").Int32(0).Int32(5)({0x0B}),
                "unknown library id 5"},
        Hostile{"EmptyLibraryName", Bytes().Header()({0x0C}).Int32(2).Text(""), "without a name"},
        Hostile{"LibraryIdTwice", Bytes().Header().GameLibrary().GameLibrary(), "library id 2 defined twice"},
        Hostile{"ObjectIdTwice", Bytes().Header()({0x06}).Int32(3).Text("a")({0x06}).Int32(3).Text("b")({0x0B}),
                "object id 3 defined twice"},
        Hostile{"ObjectIdZero", Bytes().Header()({0x06}).Int32(0).Text("a"), "object id 0"},
        Hostile{"ReferenceToNothing", RootWith({0x01}, Reference(77)), "unknown object id 77"},
        Hostile{"RootMissing", Bytes().Header(5)({0x0B}), "unknown object id 5"},
        Hostile{"RootIsAString", Bytes().Header(3)({0x06}).Int32(3).Text("a")({0x0B}), "not a class instance"},
        Hostile{"ShortRecordWithoutMetadata", Bytes().Header()({0x01}).Int32(1).Int32(9), "unknown class metadata 9"},
        Hostile{"ShortRecordNamingAString", Bytes().Header()({0x06}).Int32(3).Text("a")({0x01}).Int32(1).Int32(3),
                "unknown class metadata 3"},
        Hostile{"SelfReference", RootWith({0x02}, Reference(1)), "reference cycle"},
        Hostile{"TwoObjectCycle", RootWith({0x02}, Reference(3), Bytes()({0x01}).Int32(3).Int32(1)({0x09}).Int32(1)),
                "reference cycle"},
        Hostile{"StringWhereAClassBelongs", RootWith(kNodeClass, Reference(3), Bytes()({0x06}).Int32(3).Text("a")),
                "is a string where none belongs"},
        Hostile{"ArrayOfTheWrongKind", RootWith({0x07, 0x08}, Reference(3), Bytes()({0x11}).Int32(3).Int32(0)),
                "array of the wrong kind"},
        Hostile{"ClassWhereAnArrayBelongs", RootWith({0x06}, Reference(3), Bytes()({0x01}).Int32(3).Int32(1)({0x0A})),
                "class instance where none belongs"}),
    [](const auto& param) { return std::string(param.param.name); });

struct Limited {
  const char* name;
  // Receives the stream's size because the input limit is set relative to it; the other cases use
  // fixed numbers and ignore it. Being a plain function pointer, it takes lambdas without
  // captures.
  void (*tighten)(ReadLimits&, size_t streamSize);
  const char* error;
};

class Limits : public ::testing::TestWithParam<Limited> {};

TEST_P(Limits, StopAValidStreamThatNeedsMore) {
  const auto stream = Write(fixtures::GameConfig());
  // Establishes that the stream passes under the default limits, so the refusal below can come
  // from the tightened one alone.
  ASSERT_TRUE(Read(stream));
  ReadLimits limits;
  GetParam().tighten(limits, stream.size());
  const auto read = Read(stream, limits);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find(GetParam().error), std::string::npos) << read.error();
}

// One limit is lowered per case and the rest keep their defaults. InputBytes is a single byte
// short of the stream, which pins the exact boundary; the others sit well below what GameConfig
// needs, so small changes to that fixture do not upset them.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, Limits,
    ::testing::Values(Limited{"InputBytes", [](ReadLimits& l, size_t size) { l.maxInputBytes = size - 1; },
                              "exceeds the limit"},
                      Limited{"Objects", [](ReadLimits& l, size_t) { l.maxObjects = 4; }, "more objects"},
                      Limited{"Elements", [](ReadLimits& l, size_t) { l.maxElements = 10; }, "more values"},
                      Limited{"StringBytes", [](ReadLimits& l, size_t) { l.maxStringBytes = 8; }, "exceeds the limit"},
                      Limited{"TextBytes", [](ReadLimits& l, size_t) { l.maxTextBytes = 20; }, "more string text"},
                      Limited{"Depth", [](ReadLimits& l, size_t) { l.maxDepth = 1; }, "nested deeper"}),
    [](const auto& param) { return std::string(param.param.name); });

// Value-type members nest their records inline; a crafted file can nest them without end.
TEST(NrbfHostileInput, InlineNestingBeyondTheDepthLimitIsRefused) {
  Bytes bytes;
  // Object 1 defines class "N" with one member of type object, and its value is the next record in
  // the stream. Id 2 belongs to the library, so the nested objects count from 3.
  bytes.Header().GameLibrary()({0x05}).Int32(1).Text("N").Int32(1).Text("n")({0x02}).Int32(2);
  // Adds 100000 short records of 9 bytes, each reusing the layout of object 1 and standing as the
  // member value of the one before. A reader that recursed without a limit would use up its stack
  // here.
  for (int32_t id = 3; id < 100003; ++id) bytes({0x01}).Int32(id).Int32(1);
  // The null fills the innermost member and the end record follows, so apart from its depth the
  // stream is complete.
  bytes({0x0A, 0x0B});
  const auto read = Read(bytes.data());
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("deeper"), std::string::npos) << read.error();
}

// A reference copies its string into each slot; a long string referenced again and again must not
// multiply into gigabytes.
TEST(NrbfHostileInput, RepeatedReferencesToALongStringAreBounded) {
  const std::string text(size_t{1} << 20, 'x');
  Bytes bytes;
  // The member type 5 is an object array, and its value is a reference to array 3, which follows
  // as a separate record with 1000 slots.
  bytes.Header().GameLibrary()({0x05}).Int32(1).Text("Probe").Int32(1).Text("m")({0x05}).Int32(2);
  bytes(Reference(3))({0x10}).Int32(3).Int32(1000);
  // The prefix 80 80 40 carries seven bits a byte, lowest first: 0x40 << 14 is 1048576, the length
  // of the text.
  bytes({0x06}).Int32(4)({0x80, 0x80, 0x40})(text);
  // The first slot holds the string itself, so 999 references fill the rest. They add 4995 bytes
  // to the input but would grow the text to 1000 MiB if each were copied, which is why the limit
  // has to count copies and not input bytes.
  for (int i = 1; i < 1000; ++i) bytes(Reference(4));
  bytes({0x0B});
  const auto read = Read(bytes.data());
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("more string text"), std::string::npos) << read.error();
}

}  // namespace
}  // namespace engine::nrbf
