#pragma once
// The one way JSON from outside the program (files, answers, command-line files) is parsed: the
// text is measured before the parser sees it, so an enormous or deeply nested document is refused
// with a clear reason instead of filling memory or overflowing the stack (copies and comparisons of
// documents recurse once per level of nesting).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Expected.h"

namespace engine {

struct JsonLimits {
  static constexpr std::size_t DEFAULT_MAX_BYTES = 8u << 20;
  static constexpr int DEFAULT_MAX_DEPTH = 256;

  std::size_t maxBytes = DEFAULT_MAX_BYTES;
  int maxDepth = DEFAULT_MAX_DEPTH;
};

// Fails with the reason text breaks limits. Brackets inside strings do not count.
Status CheckJsonLimits(std::string_view text, const JsonLimits& limits = {});

// The document, or the reason there is none: "document is N bytes, more than M", "nested deeper
// than N levels" or "malformed JSON at byte N: ...".
template <class Document = nlohmann::ordered_json>
Expected<Document> ParseJson(std::string_view text, const JsonLimits& limits = {}) {
  using Parsed = Expected<Document>;
  if (const Status fits = CheckJsonLimits(text, limits); !fits) return Parsed::Fail(fits.error());
  try {
    return Parsed::Ok(Document::parse(text));
  } catch (const typename Document::parse_error& fault) {
    return Parsed::Fail("malformed JSON at byte " + std::to_string(fault.byte) + ": " + fault.what());
  } catch (const typename Document::exception& fault) {  // a number too large for its type, among others
    return Parsed::Fail(std::string("malformed JSON: ") + fault.what());
  }
}

}  // namespace engine
