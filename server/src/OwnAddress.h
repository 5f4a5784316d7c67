#pragma once

#include <string>

namespace httplib {
struct Request;
}

namespace ostrak::devserver {

struct HttpLink;

// "http://host:port" of the local address the request arrived on. Links the server hands out are
// built on it rather than on the Host header, which the caller controls.
std::string OwnOrigin(const httplib::Request& request);

// Whether link names this server as the request reached it (its local address and port, or
// "localhost" when that address is a loopback one).
bool PointsAtThisServer(const HttpLink& link, const httplib::Request& request);

}  // namespace ostrak::devserver
