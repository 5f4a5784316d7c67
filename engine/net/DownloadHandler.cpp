/*
 * Supplies the defaults of a handler: the notifications do nothing and no body is kept, while
 * text() copies what the virtual data() returns, so overriding data() is enough to make text()
 * work.
 */
#include "engine/net/DownloadHandler.h"

namespace engine {

void DownloadHandler::ReceiveContentLength(std::uint64_t) {}

void DownloadHandler::CompleteContent() {}

std::span<const std::uint8_t> DownloadHandler::data() const { return {}; }

std::string DownloadHandler::text() const {
  const auto bytes = data();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string DownloadHandler::RefusalReason() const { return "The download handler refused the response data"; }

}  // namespace engine
