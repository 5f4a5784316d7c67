#pragma once
// The store page of a promoted game: "market://details?id=<package>", followed, for a campaign,
// by "&referrer=campaign_id%253D<campaign>" (the referrer text "campaign_id=<campaign>" with its
// equals sign percent-encoded twice, as the store hands the referrer on once decoded). Package and
// campaign come from the network and are percent-encoded, so neither can add to the query.
#include <string>
#include <string_view>

namespace Ostrak {

class CrossPromoStoreLink {
 public:
  CrossPromoStoreLink() = delete;

  static std::string For(std::string_view bundleId, std::string_view campaignId);
  // Every byte but letters, digits and "-._~" as %XX.
  static std::string PercentEncode(std::string_view text);
};

}  // namespace Ostrak
