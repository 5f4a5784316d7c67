/*
 * Writes incoming chunks to a ".part" file and renames it to the destination once the content is
 * complete. The constructor clears the way and opens the stream, ReceiveData appends, and
 * CompleteContent closes, renames and sets completed_. A failed write, a failed finish, a cancel
 * or destruction without completion ends in DiscardPartialFile.
 */
#include "sdk/ToFileDownloadHandler.h"

#include <limits>
#include <system_error>

#include "sdk/Logger.h"

namespace Ostrak {

// "a.bin" is written as "a.bin.part". partialPath_ is built from filepath_, not from the
// moved-from parameter, which relies on filepath_ being declared first.
ToFileDownloadHandler::ToFileDownloadHandler(std::filesystem::path filepath)
    : filepath_(std::move(filepath)), partialPath_(filepath_.string() + ".part") {
  std::error_code error;
  if (std::filesystem::exists(filepath_, error)) {
    Logger::Warning("Delete old file : " + filepath_.string(), TAG);
    // A read-only leftover must not block its replacement.
    std::filesystem::permissions(filepath_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove(filepath_, error);
    if (error) Logger::Error("cannot delete " + filepath_.string() + ": " + error.message(), TAG);
  }
  Logger::Warning("Create new file : " + filepath_.string(), TAG);
  if (filepath_.has_parent_path()) std::filesystem::create_directories(filepath_.parent_path(), error);
  fileStream_.open(partialPath_, std::ios::binary | std::ios::trunc);
  if (!fileStream_) Logger::Error("cannot create " + partialPath_.string(), TAG);
}

ToFileDownloadHandler::~ToFileDownloadHandler() {
  // A transfer that failed or was dropped leaves no partial file behind.
  if (!completed_) DiscardPartialFile();
}

bool ToFileDownloadHandler::ReceiveData(const std::uint8_t* data, std::size_t dataLength) {
  if (!data || dataLength < 1) return false;
  if (!fileStream_.is_open()) return false;
  received_ += static_cast<std::int64_t>(dataLength);
  if (canceled_) return true;
  fileStream_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(dataLength));
  if (!fileStream_) {
    Logger::Error("cannot write " + partialPath_.string(), TAG);
    DiscardPartialFile();
    return false;
  }
  return true;
}

void ToFileDownloadHandler::ReceiveContentLength(std::uint64_t length) {
  // A length beyond the signed range is ignored and expected_ stays as it was, -1 at first.
  if (length <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    expected_ = static_cast<std::int64_t>(length);
}

float ToFileDownloadHandler::GetProgress() const {
  // An unknown length (-1) gives 0, and an announced length of 0 gives 1 only after completion.
  // Otherwise 512 of 2048 bytes gives 0.25.
  if (expected_ <= 0) return expected_ == 0 && completed_ ? 1.0f : 0.0f;
  return static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_));
}

void ToFileDownloadHandler::CompleteContent() {
  Logger::Warning("File completed : " + filepath_.string(), TAG);
  if (!fileStream_.is_open()) return;
  // Closing flushes what is still buffered, so a full disk may show only here; the rename must
  // wait for it.
  fileStream_.close();
  if (!fileStream_) {
    Logger::Error("cannot finish " + partialPath_.string(), TAG);
    DiscardPartialFile();
    return;
  }
  std::error_code error;
  std::filesystem::rename(partialPath_, filepath_, error);
  if (error) {
    Logger::Error("cannot move the download to " + filepath_.string() + ": " + error.message(), TAG);
    DiscardPartialFile();
    return;
  }
  completed_ = true;
}

void ToFileDownloadHandler::Cancel() {
  Logger::Warning("File cancel : " + filepath_.string(), TAG);
  canceled_ = true;
  DiscardPartialFile();
  // Cancelling after completion also removes the finished file, which no longer has the partial
  // name deleted above.
  if (completed_) {
    std::error_code error;
    std::filesystem::remove(filepath_, error);
    completed_ = false;
  }
}

void ToFileDownloadHandler::DiscardPartialFile() {
  if (fileStream_.is_open()) fileStream_.close();
  std::error_code error;
  std::filesystem::remove(partialPath_, error);
}

}  // namespace Ostrak
