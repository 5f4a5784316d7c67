/*
 * Sends graphs through Write and Read and checks what comes back. The parameterized tests run on
 * each listed graph and ask for an equal graph, identical bytes on a second write, and
 * indifference to data after the end record. The single tests look at things those do not single
 * out: shared nodes, access through ListItems, repair of broken UTF-8, and the seed files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/NrbfFixtures.h"

namespace engine::nrbf {
namespace {

using fixtures::Bytes;
using fixtures::Hex;

// Two classes of one name with different fields must not share a short record.
ClassValue SameNameTwoLayouts() {
  // The two nodes agree in name and library and differ in their member's name and type. A short
  // record carries no layout of its own, so if the writer matched classes by name alone, "second"
  // would be read back with an Int32 member "a".
  auto first = std::make_shared<const ClassValue>(
      ClassValue{"Node", std::string(kGameLibrary), {{"a", fixtures::Int32Type(), 1}}});
  auto second = std::make_shared<const ClassValue>(
      ClassValue{"Node", std::string(kGameLibrary), {{"b", MemberType::String(), "two"}}});
  return ClassValue{"Pair",
                    std::string(kGameLibrary),
                    {{"first", MemberType::Class("Node"), Value::ClassRef(first)},
                     {"second", MemberType::Class("Node"), Value::ClassRef(second)}}};
}

struct Graph {
  const char* name;
  // A function pointer and not a finished graph, so a test builds its graph when it runs and
  // shares none of its nodes with the other tests.
  ClassValue (*make)();
};

class RoundTrip : public ::testing::TestWithParam<Graph> {};

TEST_P(RoundTrip, ReadGivesBackTheWrittenGraph) {
  const ClassValue graph = GetParam().make();
  const auto read = Read(Write(graph));
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(*read == graph);
}

TEST_P(RoundTrip, RewritingWhatWasReadGivesTheSameBytes) {
  const auto bytes = Write(GetParam().make());
  const auto read = Read(bytes);
  ASSERT_TRUE(read) << read.error();
  // Compares bytes because they also fix the ids, the order of records and the choice between
  // record kinds. Hex makes a difference readable.
  EXPECT_EQ(Hex(Write(*read)), Hex(bytes));
}

// Saves are rewritten in place without truncation, so a shorter graph leaves an older tail behind.
TEST_P(RoundTrip, BytesAfterTheEndRecordAreIgnored) {
  const ClassValue graph = GetParam().make();
  auto bytes = Write(graph);
  const auto older = Write(fixtures::EveryRecordKind());
  // The tail is a complete stream with its own header, placed directly behind the end record. A
  // reader that went on would meet a second header and object ids already in use.
  bytes.insert(bytes.end(), older.begin(), older.end());
  const auto read = Read(bytes);
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(*read == graph);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, RoundTrip,
                         ::testing::Values(Graph{"SaveProbe", fixtures::SaveProbe},
                                           Graph{"GameConfig", fixtures::GameConfig},
                                           Graph{"TrackingQueue", fixtures::TrackingQueue},
                                           Graph{"RecognizerData", fixtures::RecognizerData},
                                           Graph{"EveryRecordKind", fixtures::EveryRecordKind},
                                           Graph{"SameNameTwoLayouts", SameNameTwoLayouts}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NrbfRead, SharedObjectsComeBackAsSharedNodes) {
  const auto read = Read(Write(fixtures::EveryRecordKind()));
  ASSERT_TRUE(read) << read.error();
  const auto& children = read->Find("children")->AsArray()->items;
  // Identity is compared here, since an equal copy would also satisfy a comparison by value. The
  // second child was made by a separate call and must stay a different node.
  EXPECT_EQ(read->Find("favourite")->AsClass(), children[0].AsClass());
  EXPECT_NE(children[0].AsClass(), children[1].AsClass());
  EXPECT_EQ(read->Find("noTags")->AsClass()->Find("_items")->AsArray(),
            read->Find("alsoNoTags")->AsClass()->Find("_items")->AsArray());
}

TEST(NrbfRead, GameConfigReadsThroughTheListHelper) {
  const auto read = Read(Write(fixtures::GameConfig()));
  ASSERT_TRUE(read) << read.error();
  const auto levels = ListItems(*read->Find("levelsData")->AsClass());
  ASSERT_TRUE(levels) << levels.error();
  ASSERT_EQ(levels->size(), 5u);
  // The backing array has 8 slots for these five names, so index 4 is the last live entry.
  EXPECT_EQ(*(*levels)[4].AsString(), "Dry_01");
  EXPECT_EQ(*read->Find("adsFrequencyDef")->AsClass()->Find("Interstitial")->Get<int32_t>(), 90);
}

// The .NET decoder turns malformed UTF-8 into U+FFFD rather than failing, and so do we: a string we
// hand on must be valid UTF-8 for the JSON and text code behind us.
TEST(NrbfRead, MalformedUtf8BecomesReplacementCharacters) {
  // The string is 4 bytes long: 'a', C3, 28, FF. C3 opens a two-byte sequence, but 28 cannot
  // continue it, so C3 alone is replaced and 28 stays as "(". FF cannot occur in UTF-8 and is
  // replaced too, giving 8 bytes in all.
  const std::vector<uint8_t> bytes =
      Bytes().Header().GameLibrary()({0x05}).Int32(1).Text("Probe").Int32(1).Text("m")({0x01}).Int32(2)({0x06}).Int32(
          3)({0x04, 'a', 0xC3, 0x28, 0xFF})({0x0B});
  const auto read = Read(bytes);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read->Find("m")->AsString(), "a\xEF\xBF\xBD(\xEF\xBF\xBD");
}

// The seeds of the reader's fuzz target must stay valid streams, or the fuzzer starts from noise.
TEST(NrbfRead, FuzzSeedsAreValidStreams) {
  // Climbs two levels from the test data directory to the project root. The macro must not end in
  // a slash, or the first step would remove just that slash.
  const std::filesystem::path root = std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path().parent_path();
  const std::filesystem::path corpus = root / "fuzz" / "corpus" / "nrbf_reader";
  size_t seeds = 0;
  // Whatever lies in this directory is read as a seed, so a note or other stray file there fails
  // the test. A missing directory throws.
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The stream-buffer iterators take the bytes as they are, whereas formatted reading would skip
    // those that look like whitespace.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto read = Read(bytes);
    EXPECT_TRUE(read) << entry.path() << ": " << read.error();
    ++seeds;
  }
  // Without a minimum count an empty directory would pass, because the loop would have checked
  // nothing.
  EXPECT_GE(seeds, 4u);
}

}  // namespace
}  // namespace engine::nrbf
