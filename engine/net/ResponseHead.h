#pragma once
// The status line and headers of a response as libcurl hands them over, one raw line at a time.
// A new status line (a redirect, an interim 100) starts over, so only the final response's headers
// remain. What a server may send is bounded: past MAX_BYTES the transfer is refused.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ResponseHead {
  // Far above the few headers of any answer the game asks for.
  static constexpr std::size_t MAX_BYTES = 64u * 1024u;

  std::string statusLine;
  HeaderList headers;
  std::size_t bytes = 0;  // of the response being read, its status line included

  // False once the head of the response being read passes MAX_BYTES.
  bool TakeLine(std::string_view raw);
};

}  // namespace engine
