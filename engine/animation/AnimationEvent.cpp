/*
 * Converts clip events to and from JSON. Time and function go through the registered fields, while
 * the argument is handled by hand, because the name of its member in the file decides which type
 * the variant holds. Reading checks the fields first, then looks for the possible argument members
 * and refuses a second one; writing derives the member name from the type held.
 */
#include "engine/animation/AnimationEvent.h"

#include <array>
#include <string_view>

#include "engine/core/TypeRegistration.h"

namespace engine {
namespace {

// Searched in this order: when intParameter and stringParameter are both given, the error is
// placed on stringParameter.
constexpr std::array<std::string_view, 4> kParameterMembers{"intParameter", "floatParameter", "stringParameter",
                                                            "boolParameter"};

MessageArg ReadParameter(std::string_view member, const Json& value, ReadContext& context) {
  if (member == "intParameter") {
    if (!value.is_number_integer()) ThrowFieldTypeError("an integer", value);
    return value.get<int>();
  }
  if (member == "floatParameter") {
    float number = 0;
    JsonCodec<float>::Read(number, value, context);
    return number;
  }
  if (member == "stringParameter") {
    std::string text;
    JsonCodec<std::string>::Read(text, value, context);
    return text;
  }
  // What is left is boolParameter, so a further member needs its own branch above as well as a
  // place in kParameterMembers.
  bool flag = false;
  JsonCodec<bool>::Read(flag, value, context);
  return flag;
}

}  // namespace

OSTRAK_REGISTER(AnimationEvent, "AnimationEvent") {
  type.Field("time", &AnimationEvent::time);
  type.Field("function", &AnimationEvent::function);
}

void JsonCodec<AnimationEvent>::Read(AnimationEvent& out, const Json& value, ReadContext& context) {
  if (!value.is_object()) ThrowFieldTypeError("an object", value);
  AnimationEvent event;
  ReadRecordFields(AnimationEvent::StaticType(), &event, value, context);
  if (event.function.empty()) throw FieldError("function", "an event needs the name of the operation it calls");
  // The upper end cannot be tested here, where the clip's length is unknown;
  // AnimationClip::Problems reports it.
  if (event.time < 0) throw FieldError("time", "an event cannot come before the start of its clip");
  std::string_view given;
  for (std::string_view member : kParameterMembers) {
    auto found = value.find(member);
    if (found == value.end()) continue;
    if (!given.empty())
      throw FieldError(std::string(member),
                       "an event passes one argument, and " + std::string(given) + " is already given");
    given = member;
    try {
      event.parameter = ReadParameter(member, *found, context);
    } catch (const FieldError& error) {
      throw error.Within(std::string(member));
    }
  }
  out = std::move(event);
}

void JsonCodec<AnimationEvent>::Write(const AnimationEvent& in, Json& value, WriteContext& context) {
  value = Json::object();
  WriteRecordFields(AnimationEvent::StaticType(), &in, value, context);
  // An event without an argument matches none of these and gets no parameter member, which Read
  // accepts.
  if (auto* i = std::get_if<int>(&in.parameter))
    value["intParameter"] = *i;
  else if (auto* f = std::get_if<float>(&in.parameter))
    value["floatParameter"] = *f;
  else if (auto* s = std::get_if<std::string>(&in.parameter))
    value["stringParameter"] = *s;
  else if (auto* b = std::get_if<bool>(&in.parameter))
    value["boolParameter"] = *b;
}

}  // namespace engine
