#pragma once

#include "engine/net/DownloadHandler.h"

#include <vector>

namespace engine {

// The default download handler: keeps the whole body in memory, up to a cap so that a wrong or
// hostile address cannot make the game swallow an endless stream. The game's answers (ids,
// configurations, promotion lists) are a few kilobytes; what it keeps of them must also stay within
// what its own save and preference readers accept.
class DownloadHandlerBuffer : public DownloadHandler {
 public:
  static constexpr std::size_t DEFAULT_MAX_BYTES = 4u * 1024u * 1024u;
  // Packaged files read through file:// addresses are the game's own (a font bundle is megabytes).
  static constexpr std::size_t PACKAGED_MAX_BYTES = 64u * 1024u * 1024u;

  explicit DownloadHandlerBuffer(std::size_t maxBytes = DEFAULT_MAX_BYTES);

  bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
  void ReceiveContentLength(std::uint64_t length) override;
  std::span<const std::uint8_t> data() const override;
  std::string RefusalReason() const override;

  std::size_t maxBytes() const { return maxBytes_; }

 private:
  std::size_t maxBytes_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
