/*
 * Registers two tracking endpoints that differ only in path and channel. Each request body is read
 * completely into a TrackingBatch, then handed to the database in one call and answered with 204.
 * Any BadRequest thrown while reading leaves the handler before the database is touched.
 */
#include "server/src/BuildSettings.h"
#include "server/src/Database.h"
#include "server/src/Handlers.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"

#include <httplib.h>

#include <limits>

namespace ostrak::devserver {
namespace {

constexpr std::string_view XPROMO_TRACKING_API = "tracking/xpromo";

// Each of the six members must be present. Only eventName must also be non-empty; the other
// strings may be "".
TrackedEvent ReadEvent(const nlohmann::json& entry) {
  TrackedEvent event;
  event.eventName = RequireString(entry, "eventName");
  event.value = RequireString(entry, "value");
  // Negative times are refused; zero is accepted.
  event.timeInMs = RequireInteger(entry, "timeInMs", 0, std::numeric_limits<std::int64_t>::max());
  event.sessionId = RequireString(entry, "id");
  event.cfgId = RequireString(entry, "cfgId");
  event.appVersion = RequireString(entry, "appVersion");
  if (event.eventName.empty()) {
    throw BadRequest("member \"eventName\" must not be empty");
  }
  return event;
}

// Body: TrackingMessage. The whole batch is stored or, when any event is malformed, none of it, so
// the game's retry of a rejected batch cannot store its good events twice.
TrackingBatch ReadBatch(const std::string& text, TrackingChannel channel) {
  const nlohmann::json body = ParseJsonObject(text);
  TrackingBatch batch;
  batch.channel = channel;
  batch.bundleId = RequireString(body, "bundleId");
  batch.country = RequireString(body, "country");
  batch.device = RequireString(body, "device");
  batch.platform = RequireString(body, "platform");
  batch.ostrakUid = RequireString(body, "ostrakUid");
  batch.osVersion = RequireString(body, "osVersion");
  batch.sdkVersion = RequireString(body, "ostrakSdkVersion");
  // This refers into body, which lives until the function returns. An empty array is accepted and
  // gives a batch without events.
  const nlohmann::json& events = RequireArray(body, "subMessages");
  for (std::size_t i = 0; i < events.size(); ++i) {
    try {
      batch.events.push_back(ReadEvent(events[i]));
    } catch (const BadRequest& error) {
      // Adds the position, counted from 0, so the client can find the bad event: "subMessages[2]:
      // member "eventName" must not be empty" is about the third.
      throw BadRequest("subMessages[" + std::to_string(i) + "]: " + error.what());
    }
  }
  return batch;
}

// channel is captured by value because the parameter is gone when requests arrive; database is
// captured by reference and must outlive the routes.
void AddTrackingRoute(Router& router, std::string_view path, TrackingChannel channel, Database& database) {
  router.Post(path, [&database, channel](const httplib::Request& request, httplib::Response& response) {
    // The 204 follows the store, so if storing throws, the Router answers 500 and the game is not
    // told that the batch was delivered.
    database.StoreTrackingBatch(ReadBatch(request.body, channel));
    ReplyNoContent(response);
  });
}

}  // namespace

void AddTrackingRoutes(Router& router, const ServiceContext& context) {
  AddTrackingRoute(router, build_settings::TRACKING_EVENT_API, TrackingChannel::GAME, context.database);
  AddTrackingRoute(router, XPROMO_TRACKING_API, TrackingChannel::XPROMO, context.database);
}

}  // namespace ostrak::devserver
