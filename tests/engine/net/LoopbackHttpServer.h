#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpExchange {
  std::string method;
  std::string target;
  HttpHeaders headers;
  std::string body;

  std::optional<std::string> Header(const std::string& name) const;
};

struct HttpReply {
  int status = 200;
  std::string reason = "OK";
  HttpHeaders headers;
  std::string body;
  std::chrono::milliseconds delay{0};
  bool chunkedEncoding = false;  // send the body with Transfer-Encoding: chunked, no length
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, one thread per connection, one request
// per connection. It records every request it reads so tests can check what went over the wire.
class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpExchange&)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& target) const;
  std::vector<HttpExchange> exchanges() const;

 private:
  void AcceptConnections();
  void Serve(int socket);
  bool SleepUnlessStopping(std::chrono::milliseconds delay);

  Handler handler_;
  std::uint16_t port_ = 0;  // before listener_: opening the listener fills it in
  int listener_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
  std::vector<HttpExchange> exchanges_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// A loopback port with nothing listening on it, for refused connections.
std::uint16_t UnusedLoopbackPort();

}  // namespace engine::test
