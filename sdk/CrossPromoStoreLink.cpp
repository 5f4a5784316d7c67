#include "sdk/CrossPromoStoreLink.h"

namespace Ostrak {

std::string CrossPromoStoreLink::PercentEncode(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += HEX[byte >> 4];
      encoded += HEX[byte & 0x0F];
    }
  }
  return encoded;
}

std::string CrossPromoStoreLink::For(std::string_view bundleId, std::string_view campaignId) {
  std::string link = "market://details?id=" + PercentEncode(bundleId);
  // The whole referrer value is encoded twice, the campaign id with it.
  if (!campaignId.empty()) link += "&referrer=campaign_id%253D" + PercentEncode(PercentEncode(campaignId));
  return link;
}

}  // namespace Ostrak
