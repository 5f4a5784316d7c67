// --game-info names a file of GameInfo members: any text either changes the members it names or
// is refused with a reason and changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/GameInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ostrak::GameInfo info;
  info.ostrakToken = "kept";
  const engine::Status applied = info.ApplyOverrides(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!applied && info.ostrakToken != "kept") std::abort();
  return 0;
}
