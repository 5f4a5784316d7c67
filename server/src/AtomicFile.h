#pragma once

#include <filesystem>
#include <string_view>

namespace ostrak::devserver {

// Replaces file with bytes so that a reader, or a crash, sees the old bytes or the new, never a
// part: written to a temporary file beside it, flushed to disk, then renamed over it. Throws
// std::runtime_error, leaving the old file as it was, when any step fails.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ostrak::devserver
