#pragma once

#include <string_view>

namespace ostrak::devserver {

// Whether given equals secret, in a time that depends only on the length of given: neither where
// the texts first differ nor the secret's own length shows in how long the answer takes, so a
// token or password cannot be guessed one character at a time from response times.
bool SecretMatches(std::string_view given, std::string_view secret);

}  // namespace ostrak::devserver
