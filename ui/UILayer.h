#pragma once
// The three independent stacks of views, bottom to top.
#include <cstdint>

enum class UILayer : int32_t {
  BACKGROUND = 0,
  FOREGROUND = 1,
  OVERLAY = 2,
  COUNT = 3,
};
