#pragma once
// The JSON serializer of plain records: members in declaration order on output, members missing
// from the input keep the record's defaults.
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

// Fills record from value; on failure leaves it unchanged and answers the reason.
template <class T>
Status FromJson(const Json& value, T& record) {
  PlainContext context;
  T result = record;
  try {
    JsonCodec<T>::Read(result, value, context);
  } catch (const FieldError& error) {
    return Status::Fail(error.what());
  } catch (const Json::exception& error) {
    return Status::Fail(error.what());
  }
  record = std::move(result);
  return Status::Ok();
}

// Parses text first; malformed or oversized JSON is reported like any other failure.
template <class T>
Status FromJsonText(std::string_view text, T& record, const JsonLimits& limits = {}) {
  const auto value = ParseJson(text, limits);
  if (!value) return Status::Fail(value.error());
  return FromJson(*value, record);
}

}  // namespace engine
