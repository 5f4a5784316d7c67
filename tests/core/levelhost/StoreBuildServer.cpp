/*
 * Serves one fixed JSON body over HTTP on the loopback interface, from a thread of its own. The
 * constructor opens the listener and then starts the thread, which takes one connection at a time,
 * reads the request, waits while answers are held, replies and closes. The test's thread and the
 * serving thread share the holding flag under a mutex and the stop flag as an atomic.
 */
#include "core/levelhost/StoreBuildServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace levelhost_test {

StoreBuildServer::StoreBuildServer(std::string body) : body_(std::move(body)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on the loopback interface");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

StoreBuildServer::~StoreBuildServer() {
  stopping_ = true;
  // Comes after the stop flag and before the join: a thread still waiting on a held answer would
  // never end.
  ReleaseAnswers();
  thread_.join();
  ::close(listener_);
}

void StoreBuildServer::HoldAnswers() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

void StoreBuildServer::ReleaseAnswers() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

void StoreBuildServer::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Wakes after 20 ms without a connection, so that the loop sees the stop flag.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    Answer(client);
    ::close(client);
  }
}

void StoreBuildServer::Answer(int client) {
  // Reads the head and a body of the announced length; the answer does not depend on them.
  std::string request;
  char chunk[4096];
  // Means the length is not known yet, so reading goes on at least until the blank line after the
  // head.
  size_t expected = std::string::npos;
  while (request.size() < expected) {
    const ssize_t got = ::recv(client, chunk, sizeof(chunk), 0);
    if (got <= 0) return;
    request.append(chunk, static_cast<size_t>(got));
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) continue;
    size_t bodyLength = 0;
    if (const size_t field = request.find("Content-Length:"); field != std::string::npos && field < headEnd)
      bodyLength = std::stoul(request.substr(field + 15));
    // With the blank line at offset 100 and a Content-Length of 20, the request is complete at 100
    // + 4 + 20 = 124 bytes.
    expected = headEnd + 4 + bodyLength;
  }
  ++requests_;
  {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !holding_; });
  }
  const std::string reply =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body_.size()) +
      "\r\nConnection: close\r\n\r\n" + body_;
  ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace levelhost_test
