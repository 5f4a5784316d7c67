/*
 * Replaces a file by writing a temporary sibling, flushing it, closing it and renaming it over the
 * target, in that order. A failure at one of these steps removes the temporary file and throws
 * with the system's error code. RemoveStaleTemporaryFiles handles what a killed process could not
 * clean up, using the process id in the temporary name to tell abandoned files from those still
 * being written.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace Platform {
namespace {

// Reads errno itself, so it must be called right after the failing system call, before another one
// can overwrite the value.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

constexpr std::string_view TEMPORARY_MARK = ".tmp";

// The temporary name carries the process id so two runs sharing a data folder never write into
// each other's temporary file.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  // The mark goes after the full name: save.json written by process 4321 becomes
  // save.json.tmp4321. Staying in the same folder keeps the rename within one file system.
  return file.string() + std::string(TEMPORARY_MARK) + std::to_string(::getpid());
}

// The writer's process id when name is one of our temporary names ("<file>.tmp<pid>").
std::optional<pid_t> WriterOf(const std::string& name) {
  // The last mark counts, so "a.tmp1.tmp22" belongs to process 22. A mark at position 0 has no
  // file name before it and is not ours.
  const std::size_t mark = name.rfind(TEMPORARY_MARK);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string_view digits = std::string_view(name).substr(mark + TEMPORARY_MARK.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // The digits must fill the rest of the name, so "a.tmp12x" is left alone. Zero and negative
  // numbers are refused because kill would take them as process groups.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
  return pid;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
// belongs to someone else. Our own id answers false, so a leftover from an earlier process with
// the same id can be removed.
bool IsRunningOtherProcess(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

void WriteAll(int descriptor, std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may take only part of the data: of 100 bytes it may accept 60, and the next round
    // offers the remaining 40.
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      // Interrupted by a signal before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", file);
    }
    written += static_cast<size_t>(count);
  }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = TemporaryNameFor(file);
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) ThrowErrno("cannot create", temporary);
  try {
    WriteAll(descriptor, bytes, temporary);
    // Without reaching the disk first, a power cut after the rename can leave an empty file.
    if (::fsync(descriptor) != 0) ThrowErrno("cannot flush", temporary);
  } catch (...) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(descriptor) != 0) {
    // Saved first because unlink may overwrite errno. The descriptor is not closed a second time,
    // since its number may already belong to another file.
    const int closeError = errno;
    ::unlink(temporary.c_str());
    throw std::system_error(closeError, std::generic_category(), "cannot close " + temporary.string());
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    throw std::system_error(renameError, std::generic_category(), "cannot replace " + file.string());
  }
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::recursive_directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::recursive_directory_iterator(); entries.increment(error)) {
    if (!entries->is_regular_file(error)) continue;
    const auto writer = WriterOf(entries->path().filename().string());
    if (!writer || IsRunningOtherProcess(*writer)) continue;
    // Kept apart from the loop's own error, so one file that cannot be removed does not end the
    // walk.
    std::error_code removeError;
    if (std::filesystem::remove(entries->path(), removeError)) ++removed;
  }
  return removed;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  WriteFileAtomically(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Platform
