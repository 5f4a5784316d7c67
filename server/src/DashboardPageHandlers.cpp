/*
 * Serves the dashboard page with its static files, and signs the operator in and out. A sign-in
 * that passes its checks opens a session in the gate and hands the session's id to the browser as
 * a cookie. The page route finds the session again through that cookie and writes its request
 * token into the page, which the gate expects back with changes. Sign-out passes AdmitOperator,
 * closes the session and expires the cookie; the shared gate is what links these requests.
 */
#include "server/src/DashboardFiles.h"
#include "server/src/DashboardGate.h"
#include "server/src/DashboardRoutes.h"
#include "server/src/HttpStatus.h"
#include "server/src/Router.h"

#include <httplib.h>

#include <stdexcept>

namespace ostrak::devserver {
namespace {

constexpr const char* HTML = "text/html; charset=utf-8";
constexpr std::string_view PAGE_PATH = "/dashboard";
// 43200 seconds. This limits how long the browser keeps the cookie; whether the session is still
// open is for the gate's session store to say.
constexpr int SESSION_COOKIE_SECONDS = 12 * 60 * 60;

// Works in one pass, so the '&' of an entity it has just written is not escaped again: "a<b"
// becomes "a&lt;b". Both quote characters are covered, so the value also fits inside an attribute.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A page file with its one placeholder filled; the value is escaped for HTML.
std::string FilledPage(std::string_view file, std::string_view placeholder, std::string_view value) {
  const auto page = DashboardFile(file);
  // A missing page is an error of the build, not of the request, hence an exception instead of a
  // 404.
  if (!page) {
    throw std::logic_error("the dashboard page " + std::string(file) + " was not built in");
  }
  std::string text(*page);
  // Only the first occurrence is replaced, and a page without the placeholder goes out unchanged.
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) {
    text.replace(at, placeholder.size(), EscapeHtml(value));
  }
  return text;
}

void ReplySignInForm(httplib::Response& response, int status, std::string_view message) {
  SetDashboardHeaders(response);
  response.status = status;
  response.set_content(FilledPage("login.html", "{{MESSAGE}}", message), HTML);
}

// Sign-in and sign-out both build the cookie here because a browser replaces a cookie only when
// name and path agree.
std::string SessionCookie(const std::string& value, int maxAgeSeconds) {
  return std::string(DashboardGate::COOKIE_NAME) + "=" + value + "; Path=" + std::string(PAGE_PATH) +
         "; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(maxAgeSeconds);
}

void SignIn(DashboardGate& gate, const httplib::Request& request, httplib::Response& response) {
  // Comes before the limiter so that a form sent from another site uses up none of the operator's
  // attempts.
  if (DashboardGate::IsCrossSite(request)) {
    ReplySignInForm(response, http_status::FORBIDDEN, "Sign-in refused: the form was not sent from this dashboard.");
    return;
  }
  if (!gate.MayTrySignIn(request)) {
    ReplySignInForm(response, http_status::TOO_MANY_REQUESTS, "Too many sign-in attempts. Wait a minute.");
    return;
  }
  httplib::Params form;
  // Parses the body alone, so a password in the URL's query does not count. The function belongs
  // to httplib's internal namespace and may change with the library.
  httplib::detail::parse_query_text(request.body, form);
  const auto password = form.find("password");
  // A form without the field gets the same answer as a wrong password.
  if (password == form.end() || !gate.IsSecret(password->second)) {
    ReplySignInForm(response, http_status::UNAUTHORIZED, "Wrong password.");
    return;
  }
  const OperatorSession session = gate.sessions().Open();
  SetDashboardHeaders(response);
  response.set_header("Set-Cookie", SessionCookie(session.id, SESSION_COOKIE_SECONDS));
  // 303 makes the browser fetch the page with GET, so reloading it does not post the password
  // again.
  response.set_redirect(std::string(PAGE_PATH), http_status::SEE_OTHER);
}

// Whatever does not end in ".js" is called CSS, which relies on the route's pattern letting just
// these two endings through.
std::string MediaTypeOfPageFile(std::string_view name) {
  return name.ends_with(".js") ? "text/javascript; charset=utf-8" : "text/css; charset=utf-8";
}

}  // namespace

// The page route's "/?" accepts the path with or without a final slash. Handlers hold the gate by
// shared_ptr, which keeps it alive as long as they are.
void AddDashboardPageRoutes(Router& router, const std::shared_ptr<DashboardGate>& gate) {
  // Signed in, the page; otherwise the sign-in form, answered 401 so that nothing mistakes it for
  // the dashboard.
  router.Get(std::string(PAGE_PATH) + "/?", [gate](const httplib::Request& request, httplib::Response& response) {
    const auto session = gate->SessionOf(request);
    if (!session) {
      ReplySignInForm(response, http_status::UNAUTHORIZED, "");
      return;
    }
    SetDashboardHeaders(response);
    response.status = http_status::OK;
    response.set_content(FilledPage("index.html", "{{REQUEST_TOKEN}}", session->requestToken), HTML);
  });
  // The script and style sheet hold nothing secret; the sign-in form needs the style sheet.
  router.Get(std::string(PAGE_PATH) + "/static/([a-z]+\\.(js|css))",
             [](const httplib::Request& request, httplib::Response& response) {
               // Group 1 is the bare file name, such as "app.js"; the pattern admits no slash and
               // no upper case.
               const std::string name = request.matches[1];
               const auto file = DashboardFile(name);
               SetDashboardHeaders(response);
               if (!file) {
                 response.status = http_status::NOT_FOUND;
                 response.set_content("no such file", "text/plain");
                 return;
               }
               response.status = http_status::OK;
               response.set_content(std::string(*file), MediaTypeOfPageFile(name).c_str());
             });
  // Sign-in cannot pass through AdmitOperator, as there is no session or token yet; SignIn makes
  // its own checks.
  router.PostWithOwnAccess(
      std::string(PAGE_PATH) + "/login",
      [gate](const httplib::Request& request, httplib::Response& response) { SignIn(*gate, request, response); });
  router.PostWithOwnAccess(std::string(PAGE_PATH) + "/logout",
                           [gate](const httplib::Request& request, httplib::Response& response) {
                             // Counts as a change, so a page of another site cannot sign the
                             // operator out.
                             if (!AdmitOperator(*gate, request, response, true)) {
                               return;
                             }
                             // A request admitted by the bearer secret may carry no session, and
                             // then there is nothing to close.
                             if (const auto session = gate->SessionOf(request)) {
                               gate->sessions().Close(session->id);
                             }
                             // Max-Age=0 makes the browser drop the cookie at once.
                             response.set_header("Set-Cookie", SessionCookie("", 0));
                             response.status = http_status::NO_CONTENT;
                           });
}

}  // namespace ostrak::devserver
