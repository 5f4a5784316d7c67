/*
 * Decides whether a dashboard request may go on, from a bearer secret or a session cookie, and for
 * changes also from an echoed token and the request's origin. Handlers enter through
 * AdmitOperator, which sets the common headers, asks Check for a verdict and turns a refusal into
 * the answer. Check reads the Authorization header first and otherwise falls back to the session
 * that SessionOf finds through CookieValue. Sessions and the sign-in limiter live in the gate
 * object, so sign-in and the later checks must share one gate.
 */
#include "server/src/DashboardGate.h"

#include "server/src/HttpStatus.h"
#include "server/src/Reply.h"
#include "server/src/SecretCompare.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace ostrak::devserver {
namespace {

constexpr std::string_view BEARER_PREFIX = "Bearer ";

// Strips spaces only, not tabs. The result points into the caller's text and is valid no longer
// than that text.
std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

// The first pair with the exact name wins, across repeated Cookie headers. In "a=1; b=x=y" the
// second pair is trimmed and cut at its first '=', so b yields "x=y".
std::string CookieValue(const httplib::Request& request, std::string_view name) {
  const std::size_t headers = request.get_header_value_count("Cookie");
  for (std::size_t h = 0; h < headers; ++h) {
    const std::string header = request.get_header_value("Cookie", h);
    std::string_view rest = header;
    while (!rest.empty()) {
      // find returns npos after the last ';', which min turns into the remaining length. For "a=1"
      // end is 3, and the next clamp keeps remove_prefix at 3 instead of 4, beyond the view.
      const std::size_t end = std::min(rest.find(';'), rest.size());
      const std::string_view pair = TrimSpaces(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
      const std::size_t equals = pair.find('=');
      if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
        return std::string(pair.substr(equals + 1));
      }
    }
  }
  return {};
}

DashboardGate::DashboardGate(std::string secret)
    : secret_(std::move(secret)), signInAttempts_(SIGN_IN_ATTEMPTS_PER_MINUTE, std::chrono::minutes(1)) {}

bool DashboardGate::IsSecret(std::string_view password) const { return SecretMatches(password, secret_); }

bool DashboardGate::MayTrySignIn(const httplib::Request& request) { return signInAttempts_.Allow(request.remote_addr); }

std::optional<OperatorSession> DashboardGate::SessionOf(const httplib::Request& request) {
  const std::string id = CookieValue(request, COOKIE_NAME);
  // A missing cookie and one with an empty value both arrive here as "".
  if (id.empty()) {
    return std::nullopt;
  }
  return sessions_.Find(id);
}

bool DashboardGate::IsCrossSite(const httplib::Request& request) {
  // A current browser says where a request comes from; "none" is the operator's own navigation.
  if (request.has_header("Sec-Fetch-Site")) {
    const std::string site = request.get_header_value("Sec-Fetch-Site");
    if (site != "same-origin" && site != "none") {
      return true;
    }
  }
  // An opaque origin ("null", a sandboxed frame) is not this server's either.
  const std::string origin = request.get_header_value("Origin");
  return !origin.empty() && origin != "http://" + request.get_header_value("Host");
}

DashboardAccess DashboardGate::Check(const httplib::Request& request, bool changesState) {
  // Only one Authorization header counts: two would leave open which of them was checked.
  if (request.get_header_value_count("Authorization") == 1) {
    const std::string header = request.get_header_value("Authorization");
    const bool bearer = header.starts_with(BEARER_PREFIX);
    // A lone Authorization header settles the verdict: a wrong secret is not rescued by a valid
    // cookie. No token is asked for, as a browser does not add a bearer secret to a request by
    // itself.
    return bearer && IsSecret(std::string_view(header).substr(BEARER_PREFIX.size())) ? DashboardAccess::GRANTED
                                                                                     : DashboardAccess::SIGN_IN_NEEDED;
  }
  const auto session = SessionOf(request);
  if (!session) {
    return DashboardAccess::SIGN_IN_NEEDED;
  }
  if (!changesState) {
    return DashboardAccess::GRANTED;
  }
  // The token is compared with that of the session the cookie named, so one from an earlier
  // session fails.
  const bool echoesToken =
      request.get_header_value_count(std::string(REQUEST_TOKEN_HEADER)) == 1 &&
      SecretMatches(request.get_header_value(std::string(REQUEST_TOKEN_HEADER)), session->requestToken);
  return echoesToken && !IsCrossSite(request) ? DashboardAccess::GRANTED : DashboardAccess::CROSS_SITE;
}

void SetDashboardHeaders(httplib::Response& response) {
  response.set_header("Cache-Control", "no-store");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("X-Frame-Options", "DENY");
  // Not "no-referrer": with it a browser sends its own form posts as from origin "null".
  response.set_header("Referrer-Policy", "same-origin");
  // This policy refuses inline scripts and styles, so the page must load both as files.
  response.set_header("Content-Security-Policy",
                      "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
                      "frame-ancestors 'none'; form-action 'self'; base-uri 'none'");
}

bool AdmitOperator(DashboardGate& gate, const httplib::Request& request, httplib::Response& response,
                   bool changesState) {
  // Set before the verdict so that refusals carry these headers too.
  SetDashboardHeaders(response);
  switch (gate.Check(request, changesState)) {
    case DashboardAccess::GRANTED:
      return true;
    case DashboardAccess::SIGN_IN_NEEDED:
      ReplyError(response, http_status::UNAUTHORIZED,
                 "sign in to the dashboard first, or send \"Authorization: Bearer\" with the operator password");
      return false;
    case DashboardAccess::CROSS_SITE:
      ReplyError(response, http_status::FORBIDDEN,
                 "refused: a change must come from the dashboard's own page, with its request token");
      return false;
  }
  return false;
}

}  // namespace ostrak::devserver
