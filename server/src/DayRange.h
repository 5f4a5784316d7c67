#pragma once

#include "server/src/EventStatistics.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrak::devserver {

// Milliseconds since 1970 at the start (00:00 UTC) of a "YYYY-MM-DD" day; nullopt for any other
// text or a day that does not exist (February 30th).
std::optional<std::int64_t> DayStartMs(std::string_view day);

// The events of the days from and to, both included; an empty text leaves that side open.
// Throws BadRequest for a malformed day or a range that ends before it starts.
TimeRange DayRange(std::string_view from, std::string_view to);

}  // namespace ostrak::devserver
