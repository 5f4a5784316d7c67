/*
 * Saves a file by writing a uniquely named temporary in the same folder and renaming it over the
 * target. Being in the same folder keeps both on one file system, which rename needs. Failures
 * before or at the rename remove the temporary and throw with the text of errno.
 */
#include "server/src/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ostrak::devserver {
namespace {

// Reads errno, so it must still hold the failed step's error.
std::runtime_error WriteFailure(const std::filesystem::path& file, const char* step) {
  return std::runtime_error("cannot save " + file.string() + " (" + step + "): " + std::strerror(errno));
}

// Unique within the process and across processes, so two saves never share a temporary file.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() /
         ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// A write may take only part of the bytes, so the loop drops what was taken and goes on; an
// interrupted call is repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryBeside(file);
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    throw WriteFailure(file, "create");
  }
  // Flushed before the rename, so that the new name cannot reach the disk ahead of its contents.
  const bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  // Kept because close may overwrite it.
  const int savedErrno = errno;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) {
    errno = written ? errno : savedErrno;
    ::unlink(temporary.c_str());
    throw WriteFailure(file, "write");
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    throw WriteFailure(file, "rename");
  }
  // The rename itself reaches the disk with the folder's entry.
  const int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  // Best effort: the new file is already in place.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace ostrak::devserver
