#pragma once
// A download handler that streams a web request's body into a file instead of memory. The body
// goes to a temporary file beside the destination, which takes the destination's name only once
// the body is complete, so the destination never holds half a download.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/net/DownloadHandler.h"

namespace Ostrak {

class ToFileDownloadHandler : public engine::DownloadHandler {
 public:
  static constexpr const char* TAG = "[ToFileDownloadHandler]";

  // Deletes an older file at filepath and opens the new one.
  explicit ToFileDownloadHandler(std::filesystem::path filepath);
  ~ToFileDownloadHandler() override;

  // False stops the request: no chunk, no open file, or a write that failed.
  bool ReceiveData(const std::uint8_t* data, std::size_t dataLength) override;
  void ReceiveContentLength(std::uint64_t length) override;
  void CompleteContent() override;
  std::span<const std::uint8_t> data() const override { return {}; }

  // Nothing: the data lives in the file.
  std::span<const std::uint8_t> GetData() const { return {}; }
  // received / expected while the server announced a length, else 0.
  float GetProgress() const;
  // Closes and deletes the file; chunks still arriving are not written.
  void Cancel();

  std::int64_t expected() const { return expected_; }
  std::int64_t received() const { return received_; }
  const std::filesystem::path& filepath() const { return filepath_; }
  bool canceled() const { return canceled_; }
  bool completed() const { return completed_; }

 private:
  void DiscardPartialFile();

  std::int64_t expected_ = -1;
  std::int64_t received_ = 0;
  std::filesystem::path filepath_;
  std::filesystem::path partialPath_;
  std::ofstream fileStream_;
  bool canceled_ = false;
  bool completed_ = false;
};

}  // namespace Ostrak
