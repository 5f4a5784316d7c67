#pragma once
// The file download of one promotion picture, which stops at CrossPromoPicture::MAX_PICTURE_BYTES:
// the address comes from the network, and what lies behind it must not fill the device.
#include <cstdint>

#include "sdk/ToFileDownloadHandler.h"

namespace Ostrak {

class CrossPromoDownloadHandler final : public ToFileDownloadHandler {
 public:
  CrossPromoDownloadHandler(std::filesystem::path filepath, std::uint64_t maxBytes);

  bool ReceiveData(const std::uint8_t* data, std::size_t dataLength) override;
  void ReceiveContentLength(std::uint64_t length) override;
  std::string RefusalReason() const override;
  bool tooLarge() const { return tooLarge_; }

 private:
  std::uint64_t maxBytes_;
  bool tooLarge_ = false;
};

}  // namespace Ostrak
