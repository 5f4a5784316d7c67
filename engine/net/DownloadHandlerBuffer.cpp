/*
 * Collects the body chunk by chunk in one vector and refuses the chunk that would take it past
 * maxBytes_.
 */
#include "engine/net/DownloadHandlerBuffer.h"

#include <algorithm>

namespace engine {

DownloadHandlerBuffer::DownloadHandlerBuffer(std::size_t maxBytes) : maxBytes_(maxBytes) {}

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t length) {
  // bytes_ never holds more than maxBytes_, so this subtraction cannot wrap, whereas adding length
  // to the size could. With a cap of 10 and 8 bytes held, a chunk of 2 fits and one of 3 is
  // refused whole.
  if (length > maxBytes_ - bytes_.size()) {
    return false;
  }
  bytes_.insert(bytes_.end(), data, data + length);
  return true;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::uint64_t length) {
  // The announced length is only a hint: never let it reserve beyond the cap.
  bytes_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length, maxBytes_)));
}

std::span<const std::uint8_t> DownloadHandlerBuffer::data() const { return bytes_; }

std::string DownloadHandlerBuffer::RefusalReason() const {
  return "Response body is larger than the in-memory limit of " + std::to_string(maxBytes_) + " bytes";
}

}  // namespace engine
