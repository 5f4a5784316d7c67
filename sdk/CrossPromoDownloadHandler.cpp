/*
 * Limits a file download by size, checking the announced length first and then the bytes as they
 * arrive, so a missing or understated length cannot pass the limit. Once tooLarge_ is set it stays
 * set.
 */
#include "sdk/CrossPromoDownloadHandler.h"

namespace Ostrak {

CrossPromoDownloadHandler::CrossPromoDownloadHandler(std::filesystem::path filepath, std::uint64_t maxBytes)
    : ToFileDownloadHandler(std::move(filepath)), maxBytes_(maxBytes) {}

void CrossPromoDownloadHandler::ReceiveContentLength(std::uint64_t length) {
  ToFileDownloadHandler::ReceiveContentLength(length);
  // The refusal itself waits for the first chunk, the only place a transfer can be stopped.
  if (length > maxBytes_) tooLarge_ = true;
}

bool CrossPromoDownloadHandler::ReceiveData(const std::uint8_t* data, std::size_t dataLength) {
  // The chunk that would cross the limit is refused whole; a total of exactly maxBytes_ still
  // passes.
  if (!tooLarge_ && static_cast<std::uint64_t>(received()) + dataLength > maxBytes_) tooLarge_ = true;
  if (tooLarge_) return false;
  return ToFileDownloadHandler::ReceiveData(data, dataLength);
}

std::string CrossPromoDownloadHandler::RefusalReason() const {
  if (tooLarge_) return "the picture is larger than " + std::to_string(maxBytes_) + " bytes";
  return ToFileDownloadHandler::RefusalReason();
}

}  // namespace Ostrak
