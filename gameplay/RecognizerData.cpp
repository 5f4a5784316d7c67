#include "gameplay/RecognizerData.h"

#include <array>
#include <charconv>

#include "engine/core/TypeRegistration.h"
#include "sdk/SaveFormat.h"

OSTRAK_REGISTER(RecognizerData, "RecognizerData") { type.Field("Content", &RecognizerData::Content); }
OSTRAK_SAVE_RECORD(RecognizerData);

void RecognizerData::Add(std::string_view name, std::span<const glm::vec2> rawPoints) {
  Content += name;
  Content += '|';
  for (size_t i = 0; i < rawPoints.size(); ++i) {
    if (i > 0) Content += ';';
    Content += FormatNumber(rawPoints[i].x);
    Content += ',';
    Content += FormatNumber(rawPoints[i].y);
  }
  Content += '\n';
}

std::string RecognizerData::FormatNumber(float value) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : "0";
}

float RecognizerData::ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}
