// Identity answers come from the network: any body either yields an id without the characters
// the reading cuts out and splits at, or none, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/IdentityAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const Ostrak::IdentityAnswer answer = Ostrak::IdentityAnswer::Parse(body);
  if (answer.kind == Ostrak::IdentityAnswer::Kind::Id) {
    if (answer.id.find_first_of("{}\":") != std::string::npos) std::abort();
    if (answer.id.size() > body.size()) std::abort();
  } else if (!answer.id.empty()) {
    std::abort();
  }
  return 0;
}
