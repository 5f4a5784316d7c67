#include "server/src/SecretCompare.h"

#include <cstddef>

namespace ostrak::devserver {

bool SecretMatches(std::string_view given, std::string_view secret) {
  if (secret.empty()) {
    return false;  // nothing is protected by an empty secret, so nothing may pass it
  }
  // Every byte of given is compared with a byte of the secret (wrapping around it), and the length
  // difference is folded into the same result, so there is no early exit on either.
  unsigned char difference = given.size() == secret.size() ? 0 : 1;
  for (std::size_t i = 0; i < given.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ secret[i % secret.size()]);
  }
  return difference == 0;
}

}  // namespace ostrak::devserver
