#pragma once
// The JSON serializer of plain records: members in declaration order on output, members missing
// from the input keep the record's defaults.
#include <optional>
#include <string>

#include "engine/core/JsonParse.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

template <class T>
Json ToJson(const T& record) {
  PlainContext context;
  Json value;
  JsonCodec<T>::Write(record, value, context);
  return value;
}

template <class T>
std::string ToJsonText(const T& record) {
  return ToJson(record).dump();
}

// Fills record from value; on failure leaves it unchanged and returns the reason.
template <class T>
std::optional<std::string> FromJson(const Json& value, T& record) {
  PlainContext context;
  T result = record;
  try {
    JsonCodec<T>::Read(result, value, context);
  } catch (const FieldError& error) {
    return std::string(error.what());
  } catch (const Json::exception& error) {
    return std::string(error.what());
  }
  record = std::move(result);
  return std::nullopt;
}

// Parses text first; malformed or oversized JSON is reported like any other failure.
template <class T>
std::optional<std::string> FromJsonText(std::string_view text, T& record, const JsonLimits& limits = {}) {
  std::string error;
  const auto value = ParseJson(text, error, limits);
  if (!value) return error;
  return FromJson(*value, record);
}

}  // namespace engine
