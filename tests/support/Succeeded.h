#pragma once
// ASSERT_TRUE(Succeeded(outcome)) fails with the outcome's reason instead of a bare "false".
#include <gtest/gtest.h>

#include "engine/core/Expected.h"

namespace testing_support {

template <typename T>
::testing::AssertionResult Succeeded(const engine::Expected<T>& outcome) {
  if (outcome) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << outcome.error();
}

}  // namespace testing_support
