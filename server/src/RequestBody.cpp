/*
 * Turns a request body into JSON and reads typed members out of it, throwing BadRequest with a
 * text that names the problem. Handlers call ParseJsonObject first and then the Require functions,
 * which share RequireMember for the lookup.
 */
#include "server/src/RequestBody.h"

#include "engine/core/JsonParse.h"

#include <cstdint>

namespace ostrak::devserver {
namespace {

// Returns a reference into object, which must outlive it. The object check matters for nested
// values such as array entries, which ParseJsonObject has not checked.
const nlohmann::json& RequireMember(const nlohmann::json& object, const char* member) {
  if (!object.is_object()) {
    throw BadRequest("expected a JSON object");
  }
  const auto found = object.find(member);
  if (found == object.end()) {
    throw BadRequest(std::string("member \"") + member + "\" is missing");
  }
  return *found;
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view body) {
  auto parsed = engine::ParseJson<nlohmann::json>(body);
  if (!parsed) {
    throw BadRequest("the body is not valid JSON: " + parsed.error());
  }
  // Valid JSON such as [1] or "x" parses but has no members to read, so it is refused here.
  if (!parsed->is_object()) {
    throw BadRequest("the body must be a JSON object");
  }
  return std::move(parsed).value();
}

std::string RequireString(const nlohmann::json& object, const char* member) {
  const nlohmann::json& value = RequireMember(object, member);
  if (!value.is_string()) {
    throw BadRequest(std::string("member \"") + member + "\" must be a string");
  }
  return value.get<std::string>();
}

// Both bounds are inclusive. A number written as 5.0 is stored as floating point and is refused as
// not whole.
std::int64_t RequireInteger(const nlohmann::json& object, const char* member, std::int64_t min, std::int64_t max) {
  const nlohmann::json& value = RequireMember(object, member);
  if (!value.is_number_integer()) {
    throw BadRequest(std::string("member \"") + member + "\" must be a whole number");
  }
  // Above the signed range the value would wrap on conversion, so it is refused first.
  const bool aboveSignedRange = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX;
  // max only stands in to avoid the conversion; the flag does the refusing. With max at INT64_MAX,
  // 9223372036854775808 would otherwise pass as in range.
  const std::int64_t number = aboveSignedRange ? max : value.get<std::int64_t>();
  if (aboveSignedRange || number < min || number > max) {
    throw BadRequest(std::string("member \"") + member + "\" is out of range");
  }
  return number;
}

const nlohmann::json& RequireArray(const nlohmann::json& object, const char* member) {
  const nlohmann::json& value = RequireMember(object, member);
  if (!value.is_array()) {
    throw BadRequest(std::string("member \"") + member + "\" must be an array");
  }
  return value;
}

}  // namespace ostrak::devserver
