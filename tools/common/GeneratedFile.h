#pragma once
// Generated assets are written beside their target and renamed over it, so a failed run never
// leaves half a file that a later build would take for finished.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace ToolCommon {

// Creates the parent folders; throws std::runtime_error when the file cannot be written.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
void WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace ToolCommon
