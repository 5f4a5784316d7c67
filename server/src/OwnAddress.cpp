/*
 * Both functions work from the local end of the request's connection: one builds an origin from
 * it, the other compares a link's port and host text with it.
 */
#include "server/src/OwnAddress.h"

#include "server/src/Url.h"

#include <httplib.h>

namespace ostrak::devserver {

std::string OwnOrigin(const httplib::Request& request) {
  return "http://" + FormatAuthority(request.local_addr, request.local_port);
}

bool PointsAtThisServer(const HttpLink& link, const httplib::Request& request) {
  if (link.port != request.local_port) {
    return false;
  }
  return link.host == request.local_addr || (link.host == "localhost" && IsLoopbackAddress(request.local_addr));
}

}  // namespace ostrak::devserver
