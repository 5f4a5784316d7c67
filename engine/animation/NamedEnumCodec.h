#pragma once
// Enumerations written by name in asset files ("If", "Trigger", "smooth"), so content stays
// readable and a misspelt name is reported instead of being read as some number. Included only by
// the sources that register the fields.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistration.h"

namespace engine {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
std::string_view NameOf(E value, std::span<const EnumName<E>> names) {
  for (const EnumName<E>& entry : names)
    if (entry.value == value) return entry.name;
  return "?";
}

template <class E>
void ReadNamedEnum(E& out, const Json& value, std::span<const EnumName<E>> names, std::string_view what) {
  if (!value.is_string()) ThrowFieldTypeError("a name", value);
  const std::string text = value.get<std::string>();
  std::string known;
  for (const EnumName<E>& entry : names) {
    if (entry.name == text) {
      out = entry.value;
      return;
    }
    known += (known.empty() ? "" : ", ") + std::string(entry.name);
  }
  throw FieldError("", "unknown " + std::string(what) + " \"" + text + "\" (one of " + known + ")");
}

template <class E>
void WriteNamedEnum(E value, Json& out, std::span<const EnumName<E>> names) {
  out = std::string(NameOf(value, names));
}

}  // namespace engine
