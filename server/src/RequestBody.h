#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrak::devserver {

// The request is malformed; answered with HTTP 400 and this text.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Readers of the game's request bodies. The game always sends every member of its records, so a
// missing or mistyped member is a client fault worth reporting rather than defaulting.
nlohmann::json ParseJsonObject(std::string_view body);

std::string RequireString(const nlohmann::json& object, const char* member);
std::int64_t RequireInteger(const nlohmann::json& object, const char* member, std::int64_t min, std::int64_t max);
const nlohmann::json& RequireArray(const nlohmann::json& object, const char* member);

}  // namespace ostrak::devserver
