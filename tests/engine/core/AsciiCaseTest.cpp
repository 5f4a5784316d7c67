// Case is changed for ASCII letters only, so UTF-8 text passes through byte for byte.
#include <gtest/gtest.h>

#include "engine/core/AsciiCase.h"

namespace {

TEST(AsciiCase, ChangesOnlyAsciiLetters) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  for (const Case& c : {Case{"PinPull_1", "PINPULL_1", "pinpull_1"}, Case{"zh_Hant", "ZH_HANT", "zh_hant"},
                        Case{"Größe ©", "GRößE ©", "größe ©"}, Case{"", "", ""}}) {
    EXPECT_EQ(engine::AsciiUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(engine::AsciiLower(c.text), c.lower) << c.text;
  }
}

}  // namespace
