// The development backend reads request bodies and addresses from any client on the machine: any
// body is either read as a JSON object or answered as a bad request, any address either parses or
// is refused, and none crashes the server.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/src/RequestBody.h"
#include "server/src/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrak::devserver;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const nlohmann::json body = ParseJsonObject(text);
    (void)RequireString(body, "ostrakUid");
    (void)RequireInteger(body, "timeInMs", 0, INT64_MAX);
    (void)RequireArray(body, "events");
  } catch (const BadRequest&) {
  }
  if (const auto link = ParseHttpLink(text)) {
    if (link->port < 0 || link->port > 65535) std::abort();
  }
  if (const auto decoded = PercentDecode(text)) {
    if (PercentDecode(PercentEncode(*decoded)) != decoded) std::abort();
  }
  return 0;
}
