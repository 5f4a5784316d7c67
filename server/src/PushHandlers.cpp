/*
 * Registers the one push endpoint: a POST whose JSON body is checked member by member, copied into
 * a PushRegistration and stored in the database. RequireString reports a bad body by throwing
 * BadRequest, which the Router turns into a 400.
 */
#include "server/src/Database.h"
#include "server/src/Handlers.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"

#include <httplib.h>

namespace ostrak::devserver {
namespace {
constexpr std::string_view PUSH_REGISTER_API = "player/push/registration";
}  // namespace

// The handler keeps a reference to the Database and not to context, so the Database must outlive
// the routes.
void AddPushRoutes(Router& router, const ServiceContext& context) {
  // Body: PushRegisterParams. Answer: ResponseData; the game only looks at the status.
  router.Post(PUSH_REGISTER_API,
              [&database = context.database](const httplib::Request& request, httplib::Response& response) {
                const nlohmann::json body = ParseJsonObject(request.body);
                PushRegistration registration;
                registration.token = RequireString(body, "token");
                registration.platform = RequireString(body, "platform");
                registration.ostrakUid = RequireString(body, "ostrakUid");
                registration.bundleId = RequireString(body, "bundleId");
                registration.country = RequireString(body, "country");
                // RequireString accepts "", so these two are checked again; the other three may be
                // empty.
                if (registration.token.empty() || registration.ostrakUid.empty()) {
                  throw BadRequest("a push registration needs a token and an ostrakUid");
                }
                // Stored before replying, so a failed store never answers "registered".
                database.StorePushRegistration(registration);
                ReplyMessage(response, "registered");
              });
}

}  // namespace ostrak::devserver
