/*
 * Measures a JSON text in one pass without building anything, so ParseJson can refuse it before
 * the parser runs. It does not check that brackets match; that is left to the parser.
 */
#include "engine/core/JsonParse.h"

namespace engine {

Status CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    return Status::Fail("document is " + std::to_string(text.size()) + " bytes, more than " +
                        std::to_string(limits.maxBytes));
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // With maxDepth 2, [[]] passes and [[[ fails at its third bracket.
        if (++depth > limits.maxDepth)
          return Status::Fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return Status::Ok();
}

}  // namespace engine
