/*
 * Writes the bytes to a neighbouring ".partial" file, closes it and renames it over the target;
 * the byte vector overload only views its data as characters and takes the same path.
 */
#include "tools/common/GeneratedFile.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ToolCommon {

namespace fs = std::filesystem;

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fs::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then is caught by the test below,
    // before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::error_code error;
  fs::rename(partial, path, error);
  if (error) {
    // Reuses error, so a failed removal is ignored and the exception below is thrown either way.
    fs::remove(partial, error);
    throw std::runtime_error("cannot replace " + path.string());
  }
}

void WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace ToolCommon
