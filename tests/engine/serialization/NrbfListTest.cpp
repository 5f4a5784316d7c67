/*
 * Checks that lists built by the helpers have the inner shape of a .NET List, and that ListItems
 * reads such a shape back. The Make functions wrap items in a class node with a backing array, a
 * size and a version, where the array is usually longer than the list. ListItems goes the other
 * way and has to cut the array to the size, after checking that the fields agree. Most tests look
 * at the graph directly, without passing it through Write or Read.
 */
#include <gtest/gtest.h>

#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/NrbfFixtures.h"

namespace engine::nrbf {
namespace {

TEST(NrbfList, CapacityGrowsAsRepeatedAddsGrowIt) {
  // Capacity starts at 4 and doubles until the count fits, with zero for an empty list. The pairs
  // sit on both sides of a step: 4 items still fit 4 slots and 5 need 8, while 3000 ends at 4096.
  const std::vector<std::pair<size_t, int32_t>> cases{{0, 0}, {1, 4},  {4, 4},   {5, 8},
                                                      {8, 8}, {9, 16}, {17, 32}, {3000, 4096}};
  for (const auto& [count, capacity] : cases) EXPECT_EQ(ListCapacityFor(count), capacity) << count;
}

// The element's assembly is part of the list's class name: strings, primitives and system classes
// get the core library, and a class declared without a library gets the game's.
TEST(NrbfList, ClassNameCarriesTheAssemblyQualifiedElementType) {
  const std::string list = "System.Collections.Generic.List`1[[";
  const std::string core = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
  EXPECT_EQ(ListClassName(MemberType::String()), list + "System.String" + core);
  EXPECT_EQ(ListClassName(MemberType::Primitive(PrimitiveType::Int64)), list + "System.Int64" + core);
  EXPECT_EQ(ListClassName(MemberType::SystemClass("System.Version")), list + "System.Version" + core);
  EXPECT_EQ(ListClassName(MemberType::Class("TrackingEvent")),
            list + "TrackingEvent, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]");
}

TEST(NrbfList, BackingArrayHasCapacitySlotsWithAnEmptyTail) {
  const auto names = MakeStringList({"a", "b", "c", "d", "e"});
  // The reference points into the list's own nodes, so the list must stay alive while the slots
  // are examined.
  const auto& slots = names->Find("_items")->AsArray()->items;
  ASSERT_EQ(slots.size(), 8u);
  EXPECT_EQ(*slots[4].AsString(), "e");
  EXPECT_TRUE(slots[5].IsNull() && slots[7].IsNull());
  EXPECT_EQ(*names->Find("_size")->Get<int32_t>(), 5);
  // The version equals the item count, as if the five items had been added one at a time.
  EXPECT_EQ(*names->Find("_version")->Get<int32_t>(), 5);
  EXPECT_EQ(names->FindMember("_items")->type, MemberType::StringArray());

  const auto scores = MakePrimitiveList(PrimitiveType::Int32, {7});
  const auto& scoreSlots = scores->Find("_items")->AsArray()->items;
  ASSERT_EQ(scoreSlots.size(), 4u);
  // Unused slots of a primitive array hold zero, not null, because such an array has no way to
  // store a null.
  EXPECT_EQ(*scoreSlots[3].Get<int32_t>(), 0);
  EXPECT_EQ(scores->FindMember("_items")->type, MemberType::PrimitiveArray(PrimitiveType::Int32));

  const auto events = MakeClassList("TrackingEvent", {fixtures::TrackingEvent("open", "", 1, "s", "c", "v")});
  EXPECT_EQ(events->FindMember("_items")->type, MemberType::Class("TrackingEvent[]"));
}

TEST(NrbfList, EmptyListsOfOneElementTypeShareTheirBackingArray) {
  const auto first = MakeStringList({});
  const auto second = MakeStringList({});
  const auto numbers = MakePrimitiveList(PrimitiveType::Int32, {});
  // These compare node identity and not contents. Sharing is per element type, so the empty string
  // list and the empty number list must keep separate arrays.
  EXPECT_EQ(first->Find("_items")->AsArray(), second->Find("_items")->AsArray());
  EXPECT_NE(first->Find("_items")->AsArray(), numbers->Find("_items")->AsArray());
  EXPECT_EQ(*first->Find("_size")->Get<int32_t>(), 0);
}

TEST(NrbfList, ListsOfArraysAreRefused) {
  EXPECT_THROW(MakeList(MemberType::StringArray(), {}), std::invalid_argument);
}

TEST(NrbfList, ItemsAreTheLiveEntries) {
  // Two items sit in a backing array of 4 slots, so returning the array as it stands would add two
  // nulls.
  const auto items = ListItems(*MakeStringList({"x", "y"}));
  ASSERT_TRUE(items) << items.error();
  EXPECT_EQ(*items, (std::vector<Value>{"x", "y"}));
}

// Assembles the three list fields without checking them, so a test can combine a name, array and
// size that the Make functions would not produce.
ClassValue ListWith(std::string name, Value items, Value size) {
  return ClassValue{std::move(name),
                    "",
                    {{"_items", MemberType::StringArray(), std::move(items)},
                     {"_size", fixtures::Int32Type(), std::move(size)},
                     {"_version", fixtures::Int32Type(), 0}}};
}

TEST(NrbfList, BrokenListsAreReportedNotTrusted) {
  const std::string name = ListClassName(MemberType::String());
  const Value twoSlots =
      Value::ArrayRef(std::make_shared<const ArrayValue>(ArrayValue{MemberType::String(), {"a", "b"}}));
  // Each entry breaks one thing and leaves the rest valid. The Int64 size has the right number in
  // the wrong type, and a size of 3 is one more than the two slots.
  const std::vector<std::pair<std::string, ClassValue>> cases{
      {"not a list", ListWith("System.Version", twoSlots, 1)},        {"no array", ListWith(name, Value{}, 0)},
      {"size of another type", ListWith(name, twoSlots, int64_t{1})}, {"negative size", ListWith(name, twoSlots, -1)},
      {"size beyond the slots", ListWith(name, twoSlots, 3)},
  };
  for (const auto& [what, list] : cases) {
    const auto items = ListItems(list);
    EXPECT_FALSE(items) << what;
    EXPECT_FALSE(items.error().empty()) << what;
  }
  // A completely full array is valid, which fixes the upper bound at size equal to slot count.
  EXPECT_TRUE(ListItems(ListWith(name, twoSlots, 2)));
}

}  // namespace
}  // namespace engine::nrbf
