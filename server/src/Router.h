#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ostrak::devserver {

// Registers the endpoints on the HTTP server and gives every one the same treatment: the token
// check, and malformed requests answered with 400 and server faults with 500 instead of a dropped
// connection.
class Router {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  Router(httplib::Server& server, std::string token);

  // The game's backend calls: POSTs that must carry the "Ostrak-Token" header. path is taken as
  // text ("game/config" or "/game/config"), not as a pattern.
  void Post(std::string_view path, Handler handler);

  // Documents, pictures and links the game fetches with plain GETs, which carry no token.
  // pattern is a regular expression over the decoded path.
  void Get(const std::string& pattern, Handler handler);

  // POSTs without the game's token, whose handler checks access itself (the operator's dashboard,
  // which has a sign-in of its own). pattern is a regular expression, as for Get.
  void PostWithOwnAccess(const std::string& pattern, Handler handler);

 private:
  bool HasValidToken(const httplib::Request& request) const;

  httplib::Server& server_;
  std::string token_;
};

}  // namespace ostrak::devserver
