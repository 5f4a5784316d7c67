#pragma once
// A gesture template library as text, the form the template files ("numbers.dat",
// "recognizer.dat") store in the save format: one template a line, "name|x0,y0;x1,y1;...\n", with
// the raw points as drawn (they are normalised again whenever a library is loaded).
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

struct RecognizerData {
  OSTRAK_RECORD(RecognizerData)

  std::string Content;

  void Add(std::string_view name, std::span<const glm::vec2> rawPoints);

  // The shortest text that reads back as the same float.
  static std::string FormatNumber(float value);
  // Lenient: white space around it, a sign, a decimal point and an exponent are accepted; text that
  // is no number reads as 0.
  static float ParseNumber(std::string_view text);
};
