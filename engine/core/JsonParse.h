#pragma once
// The one way JSON from outside the program (files, answers, command-line files) is parsed: the
// text is measured before the parser sees it, so an enormous or deeply nested document is refused
// with a clear reason instead of filling memory or overflowing the stack (copies and comparisons of
// documents recurse once per level of nesting).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  static constexpr std::size_t DEFAULT_MAX_BYTES = 8u << 20;
  static constexpr int DEFAULT_MAX_DEPTH = 256;

  std::size_t maxBytes = DEFAULT_MAX_BYTES;
  int maxDepth = DEFAULT_MAX_DEPTH;
};

// The reason text breaks limits, else none. Brackets inside strings do not count.
std::optional<std::string> JsonLimitFault(std::string_view text, const JsonLimits& limits = {});

// The document, or none with error set: "document is N bytes, more than M", "nested deeper than
// N levels" or "malformed JSON at byte N: ...".
template <class Document = nlohmann::ordered_json>
std::optional<Document> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits = {}) {
  if (auto fault = JsonLimitFault(text, limits)) {
    error = std::move(*fault);
    return std::nullopt;
  }
  try {
    return Document::parse(text);
  } catch (const typename Document::parse_error& fault) {
    error = "malformed JSON at byte " + std::to_string(fault.byte) + ": " + fault.what();
    return std::nullopt;
  } catch (const typename Document::exception& fault) {  // a number too large for its type, among others
    error = std::string("malformed JSON: ") + fault.what();
    return std::nullopt;
  }
}

}  // namespace engine
