#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file:// address of a local path, made absolute and percent-encoded so that blanks and
// non-ASCII names survive; this is how the packaged folder is read through a web request.
std::string FileUrlFromPath(const std::filesystem::path& path);

}  // namespace engine
