#pragma once

#include "server/src/HitLimiter.h"
#include "server/src/OperatorSessions.h"

#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace ostrak::devserver {

enum class DashboardAccess {
  GRANTED,
  SIGN_IN_NEEDED,  // no valid session or secret: 401
  CROSS_SITE,      // a signed-in browser, but the request was not made by the dashboard's page: 403
};

// Who may use the operator's dashboard. A script sends "Authorization: Bearer SECRET"; a browser
// signs in once and then carries a session cookie (HttpOnly, SameSite=Strict). A browser's
// state-changing requests must also echo the session's request token in a header and, when they
// name an origin, come from this server's own, so a page of another site cannot make them.
class DashboardGate {
 public:
  static constexpr std::string_view COOKIE_NAME = "ostrak_dashboard";
  static constexpr std::string_view REQUEST_TOKEN_HEADER = "X-Dashboard-Token";
  static constexpr std::size_t SIGN_IN_ATTEMPTS_PER_MINUTE = 10;

  explicit DashboardGate(std::string secret);

  DashboardAccess Check(const httplib::Request& request, bool changesState);

  // The session the request's cookie names, while it is open.
  std::optional<OperatorSession> SessionOf(const httplib::Request& request);

  // Whether a sign-in from the request's address may be tried now; a few a minute, so the secret
  // cannot be guessed at the speed of the loopback.
  bool MayTrySignIn(const httplib::Request& request);
  bool IsSecret(std::string_view password) const;

  // A browser request naming another origin, or marked by the browser as coming from another site.
  static bool IsCrossSite(const httplib::Request& request);

  OperatorSessions& sessions() { return sessions_; }

 private:
  std::string secret_;
  OperatorSessions sessions_;
  HitLimiter signInAttempts_;
};

// Whether the request may go on; when not, the answer (401 or 403 with the reason) is written.
bool AdmitOperator(DashboardGate& gate, const httplib::Request& request, httplib::Response& response,
                   bool changesState);

// What every dashboard answer carries: never cached, never framed, scripts and styles only from
// this server, so text that players' clients sent cannot run as code in the operator's browser.
void SetDashboardHeaders(httplib::Response& response);

// The value of one cookie of the request, "" when it has none of that name.
std::string CookieValue(const httplib::Request& request, std::string_view name);

}  // namespace ostrak::devserver
