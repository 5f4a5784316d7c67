// The bounded parse every outside document goes through: deep nesting and oversized text are
// refused before the parser (and the recursive copies of the document type) see them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonParse.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/TypeRegistration.h"

namespace json_parse_test {

// Holds one registered string, enough for the last test to see whether a refused read changed its
// target.
struct JsonLimitProbe {
  OSTRAK_RECORD(JsonLimitProbe)
  std::string name;
};

}  // namespace json_parse_test

OSTRAK_REGISTER(json_parse_test::JsonLimitProbe, "Tests.JsonLimitProbe") {
  type.Field("name", &json_parse_test::JsonLimitProbe::name);
}

namespace {

using json_parse_test::JsonLimitProbe;

// Depth 2 gives "[[]]". The result is well formed at any depth, so nesting is the only ground for
// refusing it.
std::string NestedArrays(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonParse, DocumentsWithinTheLimitsParseAndOthersAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* fault;  // nullptr: parses
  };
  // The limit is inclusive: 256 levels parse and 257 do not. The bracket-in-string cases show that
  // depth is counted outside string literals only, with escaped quotes taken into account.
  const Case cases[] = {
      {"nesting at the limit", NestedArrays(256), nullptr},
      {"one level deeper", NestedArrays(257), "nested deeper than 256 levels"},
      {"100000 nested arrays", NestedArrays(100000), "nested deeper than 256 levels"},
      {"deep member before a growing object", "{\"a\": " + NestedArrays(100000) + ", \"b\": 1}",
       "nested deeper than 256 levels"},
      {"brackets inside strings do not nest", "[\"" + std::string(1000, '[') + "\"]", nullptr},
      {"an escaped quote does not end the string", R"(["\"[[[[", {"a": 1}])", nullptr},
      {"malformed", R"({"a": )", "malformed JSON at byte"},
      {"a number too large for a double", "[1e999999]", "malformed JSON"},
  };
  for (const Case& c : cases) {
    const auto document = engine::ParseJson(c.text);
    if (c.fault) {
      EXPECT_FALSE(document) << c.name;
      // Matched as a substring because the malformed message goes on with a byte position.
      EXPECT_NE(document.error().find(c.fault), std::string::npos) << c.name << ": " << document.error();
    } else {
      EXPECT_TRUE(document) << c.name << ": " << document.error();
    }
  }
}

TEST(JsonParse, TextLargerThanTheLimitIsRefusedUnread) {
  // "[1, 2, 3]" is 9 bytes, one over the limit given here.
  const auto small = engine::ParseJson("[1, 2, 3]", {.maxBytes = 8});
  EXPECT_FALSE(small);
  EXPECT_EQ(small.error(), "document is 9 bytes, more than 8");
  // Blank text is not valid JSON either, so the size wording shows which check answered first.
  const auto large = engine::ParseJson(std::string(engine::JsonLimits::DEFAULT_MAX_BYTES + 1, ' '));
  EXPECT_FALSE(large);
  EXPECT_NE(large.error().find("more than"), std::string::npos);
}

TEST(JsonParse, RecordsFromOutsideTextGetTheSameRefusal) {
  JsonLimitProbe probe{"kept"};
  // The probe has no field "extra", yet its nesting refuses the whole text. "name" comes first and
  // is readable, so the unchanged probe shows that nothing is assigned before the refusal.
  const engine::Status read = engine::FromJsonText("{\"name\": \"x\", \"extra\": " + NestedArrays(100000) + "}", probe);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "nested deeper than 256 levels");
  EXPECT_EQ(probe.name, "kept");
}

}  // namespace
