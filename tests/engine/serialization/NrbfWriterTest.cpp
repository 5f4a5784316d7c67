/*
 * Builds small object graphs by hand, passes them to Write and checks the bytes, the thrown
 * WriteError or what Read makes of the result. One parameterised suite compares the end of the
 * output with hand-encoded records for runs of nulls. Another pairs declared types with values
 * that do not suit them and expects Write to throw. The last two tests write a cycle and a long
 * chain, which Write accepts, and check that Read returns an error naming the reason.
 */
#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/NrbfFixtures.h"

namespace engine::nrbf {
namespace {

using fixtures::Bytes;
using fixtures::Hex;

struct NullRun {
  size_t count;
  std::vector<uint8_t> encoded;
};

class NullRuns : public ::testing::TestWithParam<NullRun> {};

// A holder whose only member is a string array of nulls ends in: the array record, the folded nulls,
// the end record.
TEST_P(NullRuns, FoldAsTheFormatterFoldsThem) {
  // The vector below is filled with default-constructed Values, which stand for null.
  const size_t count = GetParam().count;
  const ClassValue holder{
      "Holder",
      std::string(kGameLibrary),
      {{"names", MemberType::StringArray(),
        std::make_shared<const ArrayValue>(ArrayValue{MemberType::String(), std::vector<Value>(count)})}}};
  // After the record type come the array's object id and its length, both as little-endian 32-bit
  // integers. The length counts the nulls even though they are folded afterwards.
  std::vector<uint8_t> tail = Bytes()({0x11}).Int32(3).Int32(static_cast<int32_t>(count));
  tail.insert(tail.end(), GetParam().encoded.begin(), GetParam().encoded.end());
  tail.push_back(0x0B);
  const auto bytes = Write(holder);
  // Stops the test on short output, since stepping back past the start of bytes in the next line
  // would be undefined behaviour.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end())), Hex(tail));
}

// The cases sit on the edges of the three encodings: a lone null takes one byte, 2 to 255 take a
// one-byte count, and 256 upwards a four-byte little-endian count. So 70000, which is 0x00011170,
// appears as 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Nrbf, NullRuns,
                         ::testing::Values(NullRun{0, {}}, NullRun{1, {0x0A}}, NullRun{2, {0x0D, 0x02}},
                                           NullRun{255, {0x0D, 0xFF}}, NullRun{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                           NullRun{70000, {0x0E, 0x70, 0x11, 0x01, 0x00}}));

// The declared type and the value are taken separately and not compared here, so a mismatch
// survives until Write sees it.
ClassValue OneMember(MemberType type, Value value) {
  return ClassValue{"Probe", std::string(kGameLibrary), {{"m", std::move(type), std::move(value)}}};
}

Value::ArrayRef ArrayOf(MemberType element, std::vector<Value> items) {
  return std::make_shared<const ArrayValue>(ArrayValue{std::move(element), std::move(items)});
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct Misfit {
  const char* name;
  ClassValue graph;
};

class Misfits : public ::testing::TestWithParam<Misfit> {};

TEST_P(Misfits, AreRefusedWithAWriteError) { EXPECT_THROW(Write(GetParam().graph), WriteError); }

const auto kInt32 = MemberType::Primitive(PrimitiveType::Int32);

// Kinds must match exactly: the 64-bit 7 would fit in 32 bits but is still refused. In
// WrongKindInsidePrimitiveArray the first item is right and the second is not, so checking only
// the element type or the first item would miss it. ClassTypeWithoutLibrary holds null, so its
// declared type alone must cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, Misfits,
    ::testing::Values(
        Misfit{"Int64InInt32", OneMember(kInt32, int64_t{7})}, Misfit{"NullInInt32", OneMember(kInt32, Value{})},
        Misfit{"ClassInString", OneMember(MemberType::String(), fixtures::TrackingEvent("a", "", 0, "", "", ""))},
        Misfit{"StringInClass", OneMember(MemberType::Class("Node"), "text")},
        Misfit{"ObjectArrayInStringArray", OneMember(MemberType::StringArray(), ArrayOf(MemberType::Object(), {"a"}))},
        Misfit{"Int16ArrayInInt32Array", OneMember(MemberType::PrimitiveArray(PrimitiveType::Int32),
                                                   ArrayOf(MemberType::Primitive(PrimitiveType::Int16), {int16_t{1}}))},
        Misfit{"WrongKindInsidePrimitiveArray",
               OneMember(MemberType::PrimitiveArray(PrimitiveType::Int32), ArrayOf(kInt32, {1, uint32_t{2}}))},
        Misfit{"NumberInStringArray", OneMember(MemberType::StringArray(), ArrayOf(MemberType::String(), {1}))},
        Misfit{"LoneSurrogateChar", OneMember(MemberType::Primitive(PrimitiveType::Char), char16_t{0xD800})},
        Misfit{"ArrayOfArrays", OneMember(MemberType::Object(), ArrayOf(MemberType::StringArray(), {}))},
        Misfit{"ClassTypeWithoutLibrary", OneMember(MemberType::Class("Node", ""), Value{})}),
    [](const auto& param) { return std::string(param.param.name); });

// The formatter writes cycles as references; our model can only come by one through shared nodes
// built by hand, and the reader refuses it because it cannot hand a cycle back.
TEST(NrbfWrite, CyclesGoOutAsReferencesAndAreRefusedOnReading) {
  auto first = std::make_shared<ClassValue>(ClassValue{"Node", std::string(kGameLibrary), {}});
  // The first node has to exist before the second can point to it, so the link back is added
  // afterwards, through a pointer to a non-const node.
  auto second = std::make_shared<ClassValue>(
      ClassValue{"Node", std::string(kGameLibrary), {{"next", MemberType::Class("Node"), first}}});
  first->members.push_back({"next", MemberType::Class("Node"), second});
  const auto bytes = Write(*first);
  first->members.clear();  // break the cycle so the nodes are freed

  const auto read = Read(bytes);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("cycle"), std::string::npos) << read.error();
}

// Objects are written breadth first from a queue, so a long chain costs no stack on writing; the
// reader then refuses it for its depth.
TEST(NrbfWrite, LongChainsAreWrittenAndRefusedOnReadingForTheirDepth) {
  // Starts as null, so the innermost node ends the chain; each turn wraps the previous node, and
  // the outermost is written as the root.
  Value::ClassRef chain;
  for (int i = 0; i < 2000; ++i)
    chain = std::make_shared<const ClassValue>(
        ClassValue{"Node", std::string(kGameLibrary), {{"next", MemberType::Class("Node"), chain}}});
  const auto bytes = Write(*chain);
  const auto read = Read(bytes);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("deeper"), std::string::npos) << read.error();

  ReadLimits generous;
  // Equal to the number of nodes, so the limit must admit a chain of exactly that depth. Reading
  // the same bytes successfully shows that only the depth caused the refusal.
  generous.maxDepth = 2000;
  EXPECT_TRUE(Read(bytes, generous));
}

}  // namespace
}  // namespace engine::nrbf
