#include "sdk/CrossPromoStoreLink.h"

#include "engine/net/PercentEncode.h"

namespace Ostrak {

std::string CrossPromoStoreLink::PercentEncode(std::string_view text) { return engine::PercentEncode(text); }

std::string CrossPromoStoreLink::For(std::string_view bundleId, std::string_view campaignId) {
  std::string link = "market://details?id=" + PercentEncode(bundleId);
  // The whole referrer value is encoded twice, the campaign id with it.
  if (!campaignId.empty()) link += "&referrer=campaign_id%253D" + PercentEncode(PercentEncode(campaignId));
  return link;
}

}  // namespace Ostrak
