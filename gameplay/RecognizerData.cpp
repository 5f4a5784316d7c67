/*
 * Writes gesture templates as lines of text and converts their numbers both ways.
 */
#include "gameplay/RecognizerData.h"

#include <array>
#include <charconv>

#include "engine/core/NumberText.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/SaveFormat.h"

OSTRAK_REGISTER(RecognizerData, "RecognizerData") { type.Field("Content", &RecognizerData::Content); }
OSTRAK_SAVE_RECORD(RecognizerData);

// Appends to what Content already holds. Points (1, 2.5) and (3, 4) under the name "a" give
// "a|1,2.5;3,4" and a line break; no points give "a|".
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
  // Without a format or precision, to_chars picks the shortest exact form.
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : "0";
}

float RecognizerData::ParseNumber(std::string_view text) { return engine::ParseFloatText(text).value_or(0.0f); }
