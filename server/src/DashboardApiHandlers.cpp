/*
 * Answers the dashboard's JSON requests: play figures for a range of days, and reading, saving and
 * rolling back the game configuration. AddDashboardRoutes builds one gate, one statistics object
 * and one editor, and the route handlers share them. Each handler here first asks AdmitOperator,
 * then reads its input, calls the statistics or the editor, and passes the result through one of
 * the Json builders to a reply function. Saving and rolling back both end in ReplyChange, so the
 * dashboard gets the same form of answer from either.
 */
#include "engine/core/JsonParse.h"
#include "server/src/ConfigEditor.h"
#include "server/src/Content.h"
#include "server/src/DashboardGate.h"
#include "server/src/DashboardRoutes.h"
#include "server/src/DayRange.h"
#include "server/src/EventStatistics.h"
#include "server/src/Handlers.h"
#include "server/src/HttpStatus.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>

namespace ostrak::devserver {
namespace {

constexpr std::string_view API_PATH = "/dashboard/api/";
constexpr std::size_t HISTORY_SHOWN = 50;

using Json = nlohmann::ordered_json;
using StatisticsAnswer = std::function<Json(EventStatistics&, const TimeRange&)>;

// Gives null when there were no attempts, which keeps "no data" apart from a rate of 0 and avoids
// dividing by zero. 3 completions in 4 attempts give 0.75.
Json Rate(std::int64_t completions, std::int64_t attempts) {
  return attempts > 0 ? Json(static_cast<double>(completions) / static_cast<double>(attempts)) : Json();
}

Json FunnelJson(const LevelFunnel& funnel) {
  // Starting from Json::array() makes an empty funnel come out as [] and not as null, so the page
  // can loop over it. The other builders start their lists the same way.
  Json levels = Json::array();
  for (const LevelFunnelRow& row : funnel.levels) {
    levels.push_back({{"level", row.level},
                      {"kind", row.kind},
                      {"position", row.position},
                      {"attempts", row.attempts},
                      {"completions", row.completions},
                      {"completionRate", Rate(row.completions, row.attempts)},
                      {"players", row.players},
                      {"stopped", row.stopped}});
  }
  Json kinds = Json::array();
  for (const KindFunnelRow& row : funnel.kinds) {
    kinds.push_back({{"kind", row.kind},
                     {"attempts", row.attempts},
                     {"completions", row.completions},
                     {"completionRate", Rate(row.completions, row.attempts)},
                     {"stopped", row.stopped}});
  }
  return {{"levels", levels}, {"kinds", kinds}};
}

Json ActivityJson(const std::vector<DayActivity>& activity) {
  Json days = Json::array();
  for (const DayActivity& day : activity) {
    days.push_back({{"day", day.day}, {"sessions", day.sessions}, {"players", day.players}});
  }
  return {{"days", days}};
}

Json AdsJson(const std::vector<AdFormatCounts>& ads) {
  Json formats = Json::array();
  for (const AdFormatCounts& format : ads) {
    formats.push_back({{"format", format.format}, {"counts", format.counts}});
  }
  return {{"formats", formats}};
}

// Every campaign that has figures, and every campaign of promotions.json even without any, named
// after its game.
Json PromotionsJson(const std::vector<CampaignCounts>& counts, const std::vector<Promotion>& promotions) {
  // Merges by campaign id, and the map also sorts the answer by it. With promotions A and B and
  // figures for B and C, the answer lists A, B and C. The promotions go in first so that the
  // figures then overwrite their placeholders; the other way round works on the same keys but
  // would depend on touching only campaignId.
  std::map<std::string, CampaignCounts> byCampaign;
  for (const Promotion& promotion : promotions) {
    byCampaign[promotion.campaignId].campaignId = promotion.campaignId;
  }
  for (const CampaignCounts& campaign : counts) {
    byCampaign[campaign.campaignId] = campaign;
  }
  Json campaigns = Json::array();
  for (const auto& [id, campaign] : byCampaign) {
    // Stays null for a campaign that has figures but is not in the promotions. When several
    // promotions share a campaign id, the last one gives the name.
    Json name;
    for (const Promotion& promotion : promotions) {
      if (promotion.campaignId == id) {
        name = promotion.name;
      }
    }
    campaigns.push_back({{"campaignId", id},
                         {"name", name},
                         {"impressions", campaign.impressions},
                         {"clicks", campaign.clicks},
                         {"linkImpressions", campaign.linkImpressions},
                         {"linkClicks", campaign.linkClicks}});
  }
  return {{"campaigns", campaigns}};
}

void ReplyDashboardJson(httplib::Response& response, const Json& answer) {
  // "replace": event values are whatever clients sent, broken UTF-8 included.
  ReplyJson(response, http_status::OK, answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json HistoryJson(const std::vector<ConfigVersion>& versions) {
  Json history = Json::array();
  for (const ConfigVersion& version : versions) {
    // Versions are stored as text and parsed again here. One that no longer parses, or is not an
    // object, stays in the history with null for cfgId and levelCount, so a single bad entry does
    // not hide the others.
    const auto document = engine::ParseJson<nlohmann::json>(version.document);
    const bool readable = document && document->is_object();
    // The default iterator is only a placeholder. The conditions below test readable first, so it
    // is never compared and document is not dereferenced when parsing failed.
    const auto id = readable ? document->find("cfgId") : nlohmann::json::const_iterator();
    const auto levels = readable ? document->find("levelsData") : nlohmann::json::const_iterator();
    history.push_back(
        {{"version", version.version},
         {"savedAtMs", version.savedAtMs},
         {"origin", version.origin},
         {"cfgId", readable && id != document->end() ? Json(*id) : Json()},
         {"levelCount", readable && levels != document->end() && levels->is_array() ? Json(levels->size()) : Json()}});
  }
  return history;
}

Json ConfigAnswer(const ConfigEditor& editor) {
  const auto current = editor.Current();
  // Exactly one of config and problem comes from the editor and the other is null. The levels and
  // the history are sent in both cases, so an operator can still pick an earlier version when the
  // current document cannot be read.
  return {{"config", current ? Json(*current) : Json()},
          {"problem", current ? Json() : Json(current.error())},
          {"levels", editor.KnownLevels()},
          {"history", HistoryJson(editor.History(HISTORY_SHOWN))}};
}

void ReplyChange(httplib::Response& response, const ConfigChange& change) {
  // An empty version marks a refused change: the answer is then a 400 with the list of problems,
  // otherwise it is the number of the new version.
  if (!change.version) {
    const Json refusal = {{"error", "The configuration was not saved; the one served stays as it was."},
                          {"problems", change.problems}};
    ReplyJson(response, http_status::BAD_REQUEST, refusal.dump(-1, ' ', false, Json::error_handler_t::replace));
    return;
  }
  ReplyDashboardJson(response, {{"version", *change.version}});
}

}  // namespace

void AddDashboardApiRoutes(Router& router, const std::shared_ptr<DashboardGate>& gate,
                           const std::shared_ptr<EventStatistics>& statistics,
                           const std::shared_ptr<ConfigEditor>& editor, const Content& content) {
  // Each key becomes the last part of a route, so "funnel" answers at /dashboard/api/funnel. A new
  // figure needs only an entry here and gets the admission check and the day range from the loop
  // below. The map is local, so every handler captures its own copy of the function.
  const std::map<std::string, StatisticsAnswer> figures = {
      {"funnel", [](EventStatistics& s, const TimeRange& range) { return FunnelJson(s.Funnel(range)); }},
      {"activity", [](EventStatistics& s, const TimeRange& range) { return ActivityJson(s.Activity(range)); }},
      {"ads", [](EventStatistics& s, const TimeRange& range) { return AdsJson(s.Ads(range)); }},
      {"promotions",
       [&content](EventStatistics& s, const TimeRange& range) {
         // Reads the promotions file at request time, so a faulty file makes this one figure throw
         // ContentError while the other three do not depend on it. content is held by reference
         // and must outlive the router.
         return PromotionsJson(s.Promotions(range), content.Promotions());
       }},
  };
  for (const auto& [name, answer] : figures) {
    router.Get(std::string(API_PATH) + name,
               [gate, statistics, answer](const httplib::Request& request, httplib::Response& response) {
                 // The last argument is false on the routes that only read and true on the two
                 // that change the configuration; a new route has to choose accordingly.
                 if (!AdmitOperator(*gate, request, response, false)) {
                   return;
                 }
                 // A parameter missing from the query reaches DayRange as empty text.
                 const TimeRange range = DayRange(request.get_param_value("from"), request.get_param_value("to"));
                 ReplyDashboardJson(response, answer(*statistics, range));
               });
  }

  router.Get(std::string(API_PATH) + "config",
             [gate, editor](const httplib::Request& request, httplib::Response& response) {
               if (AdmitOperator(*gate, request, response, false)) {
                 ReplyDashboardJson(response, ConfigAnswer(*editor));
               }
             });
  // Body: the whole configuration document.
  router.PostWithOwnAccess(std::string(API_PATH) + "config",
                           [gate, editor](const httplib::Request& request, httplib::Response& response) {
                             // Admission comes before the body is parsed, so a caller who is
                             // turned away learns nothing about whether the document was well
                             // formed.
                             if (AdmitOperator(*gate, request, response, true)) {
                               ReplyChange(response, editor->Save(ParseJsonObject(request.body)));
                             }
                           });
  // Body: {"version": N}.
  router.PostWithOwnAccess(std::string(API_PATH) + "config/rollback", [gate, editor](const httplib::Request& request,
                                                                                     httplib::Response& response) {
    if (!AdmitOperator(*gate, request, response, true)) {
      return;
    }
    const nlohmann::json body = ParseJsonObject(request.body);
    // Passes 1 as the lowest version, so 0 and negative numbers lie outside the range asked for.
    const std::int64_t version = RequireInteger(body, "version", 1, std::numeric_limits<std::int64_t>::max());
    ReplyChange(response, editor->Rollback(version));
  });
}

void AddDashboardRoutes(Router& router, const ServiceContext& context, const DashboardSettings& settings) {
  // Shared pointers, because the handlers stored in the router go on using these objects after
  // this function returns. The pages and the API get the same gate, and reading, saving and
  // rollback get the same editor.
  const auto gate = std::make_shared<DashboardGate>(settings.secret);
  const auto statistics = std::make_shared<EventStatistics>(context.database);
  const auto editor = std::make_shared<ConfigEditor>(context.content, context.database, settings.buildSettingsFile);
  AddDashboardPageRoutes(router, gate);
  AddDashboardApiRoutes(router, gate, statistics, editor, context.content);
}

}  // namespace ostrak::devserver
