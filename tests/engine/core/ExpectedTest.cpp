// The error carrier every boundary answers with: the value or the reason, never both, and a reason
// that survives being passed on as another type's outcome.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Expected.h"

namespace {

struct Shape {
  virtual ~Shape() = default;
  virtual int corners() const = 0;
};

struct Square : Shape {
  int corners() const override { return 4; }
};

engine::Expected<std::unique_ptr<Square>> MakeSquare(bool works) {
  using Made = engine::Expected<std::unique_ptr<Square>>;
  return works ? Made::Ok(std::make_unique<Square>()) : Made::Fail("no room for a square");
}

// Answers as the base type, the way a platform opener hands on what its back end made.
engine::Expected<std::unique_ptr<Shape>> MakeShape(bool works) { return MakeSquare(works); }

TEST(Expected, ADerivedValueOrItsReasonPassesOnAsTheBaseType) {
  const auto made = MakeShape(true);
  ASSERT_TRUE(made);
  EXPECT_EQ((*made)->corners(), 4);
  EXPECT_TRUE(made.error().empty());

  const auto refused = MakeShape(false);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), "no room for a square");
}

TEST(Expected, ValueOrGivesTheValueOrTheFallbackWithoutThrowing) {
  using Text = engine::Expected<std::string>;
  const Text held = Text::Ok("kept");
  EXPECT_EQ(held.value_or("fallback"), "kept");
  EXPECT_EQ(Text::Fail("broken").value_or("fallback"), "fallback");

  // From a temporary the value moves out, so a move-only value can be taken this way.
  std::unique_ptr<Square> taken = MakeSquare(true).value_or(nullptr);
  EXPECT_NE(taken, nullptr);
  EXPECT_EQ(MakeSquare(false).value_or(nullptr), nullptr);
}

TEST(Expected, ReadingTheValueOfAFailureThrowsWithItsReason) {
  const auto refused = engine::Expected<int>::Fail("no number");
  try {
    (void)refused.value();
    FAIL() << "a failure has no value";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("no number"), std::string::npos) << error.what();
  }
}

}  // namespace
