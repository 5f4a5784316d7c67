#pragma once

#include <string>
#include <string_view>

namespace engine {

// Names in messages are quoted so that an empty or space-padded name still reads as one.
inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace engine
