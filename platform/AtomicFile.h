#pragma once
// The desktop platform's way of replacing a file: the new content goes to a temporary file beside
// it, reaches the disk, and is then renamed over the old one. A crash or a full disk at any moment
// leaves either the old file or the new one, never a torn mix; save files and caches rely on it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Platform {

// Creates the parent folder when missing. Throws std::system_error (the old file, if any, is then
// untouched and no temporary file is left behind).
void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// Removes, anywhere below folder, the temporary files that writes cut short by a crash left behind:
// those of processes that no longer run, and this process's own (it has written nothing yet when
// this runs at start). Answers how many were removed; a folder that cannot be read is left alone.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace Platform
