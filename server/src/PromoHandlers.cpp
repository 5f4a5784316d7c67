/*
 * Serves the list of promotions and records when their links are opened. The list gives the game a
 * picture link and, for each promotion, an impression and a click link that lead back to this
 * server and carry the campaign and player ids. Opening one runs through the hit limit, then the
 * check of the campaign, and only then is a hit stored. The list itself is not limited.
 */
#include "server/src/Content.h"
#include "server/src/Database.h"
#include "server/src/Handlers.h"
#include "server/src/HitLimiter.h"
#include "server/src/HttpStatus.h"
#include "server/src/OwnAddress.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"
#include "server/src/Url.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

namespace ostrak::devserver {
namespace {

constexpr std::string_view PROMO_API = "player/promo/fetch/v2";
constexpr std::string_view IMPRESSION_ROUTE = "/promo/impression";
constexpr std::string_view CLICK_ROUTE = "/promo/click";
// Counts impressions and clicks of one address together: after 100 and 20 within a minute the next
// hit is refused.
constexpr std::size_t PROMO_LINK_HITS_PER_MINUTE = 120;

// Encodes the path piece by piece, so that the slashes between folders stay as they are.
std::string ContentLink(const std::string& origin, std::string_view relativePath) {
  std::string link = origin + "/content";
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    // Without a further slash, find gives npos and min turns it into the size, which ends the
    // loop. For "a/b.png" the pieces are 0 to 1 and 2 to 7, then start is 8, past the size of 7.
    const std::size_t slash = std::min(relativePath.find('/', start), relativePath.size());
    link += '/' + PercentEncode(relativePath.substr(start, slash - start));
    start = slash + 1;
  }
  return link;
}

std::string PromoLink(const std::string& origin, std::string_view route, const Promotion& promotion,
                      const std::string& ostrakUid) {
  // The player id comes from the request body, and a bare '&' in it would start a new parameter,
  // hence the encoding.
  return origin + std::string(route) + "?campaignId=" + PercentEncode(promotion.campaignId) +
         "&ostrakUid=" + PercentEncode(ostrakUid);
}

// Body: CrossPromoRequest. Answer: a JSON array of CrossPromoResponse, members in the game's order.
// The asking game is left out of its own list, and so is a promotion whose picture is missing,
// which the game could only skip after a failed download.
void AnswerPromotions(const Content& content, const httplib::Request& request, httplib::Response& response) {
  const nlohmann::json body = ParseJsonObject(request.body);
  const std::string ostrakUid = RequireString(body, "ostrakUid");
  // Called for its check alone; the platform does not affect the answer.
  RequireString(body, "platform");
  const std::string askingBundle = RequireString(body, "bundleId");

  const std::string origin = OwnOrigin(request);
  // ordered_json keeps the members as written below, where nlohmann::json would sort them by name.
  nlohmann::ordered_json answer = nlohmann::ordered_json::array();
  for (const Promotion& promotion : content.Promotions()) {
    if (promotion.bundleId == askingBundle) {
      continue;
    }
    if (!content.Resolve(promotion.picture)) {
      std::cerr << "[devserver] promotion " << promotion.campaignId << " left out: picture " << promotion.picture
                << " is missing\n";
      continue;
    }
    answer.push_back({
        {"imageLink", ContentLink(origin, promotion.picture)},
        {"clickedLink", PromoLink(origin, CLICK_ROUTE, promotion, ostrakUid)},
        {"name", promotion.name},
        {"impressionLink", PromoLink(origin, IMPRESSION_ROUTE, promotion, ostrakUid)},
        {"campaignId", promotion.campaignId},
        {"bundleId", promotion.bundleId},
        {"appId", promotion.appId},
        {"resolution", promotion.resolution},
    });
  }
  ReplyJson(response, http_status::OK, answer.dump());
}

void AddPromoLinkRoute(Router& router, std::string_view route, PromoLinkKind kind, const ServiceContext& context,
                       std::shared_ptr<HitLimiter> limiter) {
  // The captures refer to the content and database themselves, not to context, so those two must
  // outlive the router while context need not. The limiter is held by shared_ptr, which keeps it
  // alive as long as a handler uses it.
  router.Get(std::string(route), [&content = context.content, &database = context.database, kind, limiter](
                                     const httplib::Request& request, httplib::Response& response) {
    // Comes first, so requests with a missing or unknown campaign use up the limit too.
    if (!limiter->Allow(request.remote_addr)) {
      ReplyError(response, http_status::TOO_MANY_REQUESTS, "too many promotion link hits from this address");
      return;
    }
    const std::string campaignId = request.get_param_value("campaignId");
    if (campaignId.empty()) {
      throw BadRequest("campaignId is missing");
    }
    // Kept in a variable so that begin and end belong to the same list.
    const auto promotions = content.Promotions();
    const bool known = std::any_of(promotions.begin(), promotions.end(),
                                   [&](const Promotion& promotion) { return promotion.campaignId == campaignId; });
    if (!known) {
      ReplyError(response, http_status::NOT_FOUND, "no such campaign");
      return;
    }
    // Only campaigns in the current content get this far. The player id is not checked, and is
    // empty when the link carries none.
    database.StorePromoLinkHit(kind, campaignId, request.get_param_value("ostrakUid"));
    ReplyNoContent(response);
  });
}

}  // namespace

void AddPromoRoutes(Router& router, const ServiceContext& context) {
  router.Post(PROMO_API, [&content = context.content](const httplib::Request& request, httplib::Response& response) {
    AnswerPromotions(content, request, response);
  });
  // Both links share one count: a player sees a few promotions a minute and taps fewer.
  const auto limiter = std::make_shared<HitLimiter>(PROMO_LINK_HITS_PER_MINUTE, std::chrono::minutes(1));
  // The route alone decides the kind, so a caller cannot choose it by a parameter.
  AddPromoLinkRoute(router, IMPRESSION_ROUTE, PromoLinkKind::IMPRESSION, context, limiter);
  AddPromoLinkRoute(router, CLICK_ROUTE, PromoLinkKind::CLICK, context, limiter);
}

}  // namespace ostrak::devserver
