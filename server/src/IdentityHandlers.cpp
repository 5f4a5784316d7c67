#include "server/src/BuildSettings.h"
#include "server/src/Database.h"
#include "server/src/Handlers.h"
#include "server/src/HttpStatus.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"

#include <httplib.h>

namespace ostrak::devserver {

void AddIdentityRoutes(Router& router, const ServiceContext& context) {
  // Body: AuthenInfo. Answer: {"ostrakuid": id}, a single member, because the game reads the id
  // by cutting the braces and quotes off the body and splitting it at ':'.
  router.Post(build_settings::PLAYER_AUTH_API,
              [&database = context.database](const httplib::Request& request, httplib::Response& response) {
                const nlohmann::json body = ParseJsonObject(request.body);
                DeviceDescription device;
                device.advertisingId = RequireString(body, "advertisingId");
                device.developerDeviceId = RequireString(body, "developerDeviceId");
                device.bundleId = RequireString(body, "bundleId");
                device.platform = RequireString(body, "platform");
                device.country = RequireString(body, "country");
                device.device = RequireString(body, "device");
                device.osVersion = RequireString(body, "osVersion");
                device.ostrakUid = RequireString(body, "ostrakUid");
                RequireString(body, "socialId");  // always "" today, but part of the record
                const std::string id = database.IssuePlayerId(device);
                ReplyJson(response, http_status::OK, nlohmann::json{{"ostrakuid", id}}.dump());
              });
}

}  // namespace ostrak::devserver
