// Text tables come from the packaged folder and must never crash the game, whatever their bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto table = ostrak::ParseTextTable(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& [identifier, text] : table.texts)
    if (identifier.empty()) __builtin_trap();  // an empty identifier is never a valid entry
  return 0;
}
