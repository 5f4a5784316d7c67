// The promotion list and the version answer come from the backend: any body either reads as the
// records the game expects or is refused with a reason, and never crashes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/JsonRecord.h"
#include "sdk/BackendMessages.h"
#include "sdk/CrossPromoResponse.h"
#include "sdk/JsonHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    (void)Ostrak::JsonHelper::getJsonArray<Ostrak::CrossPromoResponse>(body);
  } catch (const std::invalid_argument&) {
  }
  Ostrak::ResponseData version;
  (void)engine::FromJsonText(body, version);
  return 0;
}
