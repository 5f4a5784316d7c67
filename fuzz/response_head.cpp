// Response heads come from any server the game talks to: lines of any content either become the
// final response's status and headers or stop the transfer once past the limit, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/ResponseHead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ResponseHead head;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    if (!head.TakeLine(text.substr(start, end - start))) break;
    if (head.bytes > engine::ResponseHead::MAX_BYTES) std::abort();
    start = end;
  }
  return 0;
}
