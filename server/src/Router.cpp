/*
 * Puts handlers on the httplib server, each wrapped so that exceptions become JSON error replies.
 * Post also checks the token before the handler runs, while Get and PostWithOwnAccess go straight
 * to RunGuarded. Handlers can therefore report a bad request by throwing BadRequest.
 */
#include "server/src/Router.h"

#include "server/src/Content.h"
#include "server/src/HttpStatus.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/SecretCompare.h"

#include <httplib.h>

#include <iostream>

namespace ostrak::devserver {
namespace {

constexpr std::string_view TOKEN_HEADER = "Ostrak-Token";

// httplib treats route paths as regular expressions, so special characters get a backslash: "a.b"
// becomes "a\.b" and no longer matches "axb".
std::string EscapeRegex(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

// Clauses are tried in order, so BadRequest, a std::runtime_error, must come before std::exception
// or it would be answered with 500. The last clause logs the detail but sends the client only a
// general text.
void RunGuarded(const Router::Handler& handler, const httplib::Request& request, httplib::Response& response) {
  try {
    handler(request, response);
  } catch (const BadRequest& error) {
    ReplyError(response, http_status::BAD_REQUEST, error.what());
  } catch (const ContentError& error) {
    std::cerr << "[devserver] content problem: " << error.what() << '\n';
    ReplyError(response, http_status::INTERNAL_ERROR, error.what());
  } catch (const std::exception& error) {
    std::cerr << "[devserver] " << request.method << ' ' << request.path << " failed: " << error.what() << '\n';
    ReplyError(response, http_status::INTERNAL_ERROR, "internal server error");
  }
}

}  // namespace

Router::Router(httplib::Server& server, std::string token) : server_(server), token_(std::move(token)) {}

// Leading slashes are stripped and one is put back, so "game/config" and "/game/config" register
// the same route. The callback captures this, so the Router must stay alive and in place while the
// server runs.
void Router::Post(std::string_view path, Handler handler) {
  while (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  }
  server_.Post("/" + EscapeRegex(path),
               [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                 if (!HasValidToken(request)) {
                   ReplyError(response, http_status::UNAUTHORIZED, "missing or wrong Ostrak-Token header");
                   return;
                 }
                 RunGuarded(handler, request, response);
               });
}

void Router::Get(const std::string& pattern, Handler handler) {
  server_.Get(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    RunGuarded(handler, request, response);
  });
}

void Router::PostWithOwnAccess(const std::string& pattern, Handler handler) {
  server_.Post(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    RunGuarded(handler, request, response);
  });
}

// A repeated header is refused even if one value is right. SecretMatches rejects an empty secret,
// so with an empty token_ every Post route answers 401.
bool Router::HasValidToken(const httplib::Request& request) const {
  const std::string header(TOKEN_HEADER);
  return request.get_header_value_count(header) == 1 && SecretMatches(request.get_header_value(header), token_);
}

}  // namespace ostrak::devserver
