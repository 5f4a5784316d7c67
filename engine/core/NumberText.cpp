#include "engine/core/NumberText.h"

#include <charconv>

namespace engine {
namespace {

// The number's own characters, without the white space around it and a leading plus, which
// from_chars does not take; empty when nothing is left.
std::string_view NumberPart(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = NumberPart(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> ParseFloatText(std::string_view text) { return Parse<float>(text); }
std::optional<int> ParseIntText(std::string_view text) { return Parse<int>(text); }

}  // namespace engine
