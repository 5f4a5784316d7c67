/*
 * Serves HTTP over non-blocking loopback sockets without a thread of its own, so nothing moves
 * unless the owner calls Poll. Each Poll accepts waiting connections, reads what has arrived and,
 * unless answers are held, replies to complete requests. A request is recorded when it has been
 * read, not when it is answered, so the counts grow even while answers are held. A connection
 * carries one request and is closed after its reply.
 */
#include "core/boot/HeldBackend.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

#include "support/DevServer.h"

namespace boot_test {
namespace {

// Adds the quotes but escapes nothing, so the text must contain no quotes or backslashes.
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Content-Length of a request head, 0 when it has none.
size_t ContentLength(const std::string& head) {
  // Header names may come in any case, so the search runs on a lower-case copy.
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The leading line break ties the match to the start of a header line. The 17 below is the
  // length of this search text, and stoul skips the blank after the colon.
  const size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return static_cast<size_t>(std::stoul(lower.substr(at + 17)));
}

}  // namespace

HeldBackend::HeldBackend() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the system picks a free one and getsockname reads back which.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
}

HeldBackend::~HeldBackend() {
  for (Connection& connection : connections_) close(connection.fd);
  close(listener_);
}

std::string HeldBackend::GameInfoOverrides() const {
  return R"({"apiURL": ")" + testing_support::Base64Of(BaseAddress()) + R"("})";
}

int HeldBackend::CountOf(const std::string& path) const {
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const std::string& request) {
    // Compares the end of "METHOD /path", so "/rc/build" counts whatever the method was.
    return request.size() >= path.size() && request.compare(request.size() - path.size(), path.size(), path) == 0;
  }));
}

void HeldBackend::Poll() {
  for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) connections_.push_back({fd});
  for (Connection& connection : connections_) {
    if (!connection.complete && !ReadFrom(connection)) {
      close(connection.fd);
      // Only marked here and erased after the loop, because erasing inside it would invalidate the
      // iteration.
      connection.fd = -1;
      continue;
    }
    if (connection.complete && !held_) {
      Answer(connection);
      close(connection.fd);
      connection.fd = -1;
    }
  }
  std::erase_if(connections_, [](const Connection& connection) { return connection.fd < 0; });
}

bool HeldBackend::ReadFrom(Connection& connection) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(connection.fd, buffer, sizeof buffer);
    if (got > 0) {
      connection.received.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got == 0) return false;  // the game gave up on the request
    // Everything that has arrived is read; the rest is left for a later Poll.
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    return false;
  }
  const size_t headEnd = connection.received.find("\r\n\r\n");
  if (headEnd == std::string::npos) return true;
  const std::string head = connection.received.substr(0, headEnd);
  // The 4 is the blank line after the head: a head of 100 bytes announcing 20 more is complete at
  // 124.
  if (connection.received.size() < headEnd + 4 + ContentLength(head)) return true;
  connection.complete = true;
  requests_.push_back(head.substr(0, head.find(" HTTP/")));
  return true;
}

void HeldBackend::Answer(Connection& connection) {
  const std::string line = connection.received.substr(0, connection.received.find(" HTTP/"));
  const size_t space = line.find(' ');
  std::string path = line.substr(space + 1);
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  const std::string body = BodyFor(line.substr(0, space), path);
  const std::string reply =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: close\r\n\r\n" + body;
  // A write may take only part of the reply, so the next one goes on from the first unsent byte.
  for (size_t sent = 0; sent < reply.size();) {
    const ssize_t wrote = write(connection.fd, reply.data() + sent, reply.size() - sent);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

std::string HeldBackend::BodyFor(const std::string& method, const std::string& path) const {
  if (path == "player/auth") return R"({"ostrakuid": "held-player"})";
  // Answers with the address of the document, which the game then fetches in a second request
  // served below.
  if (path == "game/config") return R"({"message": ")" + BaseAddress() + R"(config/document.json"})";
  if (path == "rc/build") return R"({"message": ")" + storeBuild + R"("})";
  if (method == "GET" && path == "config/document.json") {
    std::string list;
    for (const std::string& level : levels) list += (list.empty() ? "" : ", ") + Quote(level);
    return R"({"cfgId": ")" + configId +
           R"(", "pushNotificationMinLevel": 15, "debugCode": "", )"
           R"("reviewLevel": 5, "showCrossPromote": false, "levelsData": [)" +
           list +
           R"(], )"
           R"("adsFrequencyDef": {"DelayLoadBanner": 5, "DelayLoadRV": 5, "DelayLoadInt": )" +
           std::to_string(delayLoadInterstitial) +
           ", "
           R"("Interstitial": 90, "RetryTime": 10, "WaitingTime": 10, "NumOfRetry": 3}})";
  }
  return "[]";
}

}  // namespace boot_test
