// Input scripts and the shipped solution scripts are JSON (one array, or one object a line): any
// text either gives touches in frame order or is refused with a reason, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto script = engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script && script.error().empty()) std::abort();
  return 0;
}
