// The configuration arrives as JSON from the network and in the save form from the cache: any
// input either reads as a configuration (and then writes and reads back unchanged) or is refused
// with an error, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/JsonRecord.h"
#include "sdk/BackendMessages.h"
#include "sdk/GameConfig.h"
#include "sdk/SaveFormat.h"
#include "sdk/TrackingEvent.h"

namespace {

void CheckRoundTrip(const Ostrak::GameConfig& config) {
  if (Ostrak::SaveFormat::Read<Ostrak::GameConfig>(Ostrak::SaveFormat::Write(config)) != config) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Ostrak::ResponseData response;
  (void)engine::FromJsonText(text, response);

  Ostrak::GameConfig downloaded;
  if (engine::FromJsonText(text, downloaded)) CheckRoundTrip(downloaded);

  const std::span<const uint8_t> bytes(data, size);
  try {
    CheckRoundTrip(Ostrak::SaveFormat::Read<Ostrak::GameConfig>(bytes));
  } catch (const Ostrak::SaveFormatError&) {
  }
  try {
    (void)Ostrak::SaveFormat::Read<std::vector<Ostrak::TrackingEvent>>(bytes);
  } catch (const Ostrak::SaveFormatError&) {
  }
  return 0;
}
