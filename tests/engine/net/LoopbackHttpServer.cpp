/*
 * Serves HTTP on a loopback port for tests, with one thread that accepts and another for each
 * connection. A connection carries one exchange: the request is read whole, recorded and given to
 * the handler, and the reply goes out after its delay before the socket closes. The mutex covers
 * the recorded exchanges, the stop flag and the additions to the thread list. Destruction sets the
 * flag, wakes delayed replies, joins the acceptor and then the connections, and closes the
 * listener last.
 */
#include "engine/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace engine::test {
namespace {

// Header names ignore case. Passing both ends makes names of different length unequal, and the
// cast is needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Returns a listening socket that the caller must close, and writes its port to `port`. On failure
// it throws, with the socket already closed.
int OpenLoopbackListener(std::uint16_t& port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) {
    throw std::runtime_error("socket() failed");
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one; getsockname below finds out which.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 16) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener);
    throw std::runtime_error("could not listen on a loopback port");
  }
  port = ntohs(address.sin_port);
  return listener;
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has
    // gone into an error return; otherwise SIGPIPE would end the test process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads one request; false when the peer closed or sent something that is not HTTP.
bool ReadRequest(int socket, HttpExchange& exchange) {
  std::string received;
  char buffer[16384];
  std::size_t headerEnd = std::string::npos;
  // The blank line that ends the headers may arrive split over two reads, so the whole text is
  // searched again after each one.
  while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t count = recv(socket, buffer, sizeof(buffer), 0);
    if (count <= 0) {
      return false;
    }
    received.append(buffer, static_cast<std::size_t>(count));
  }
  std::istringstream head(received.substr(0, headerEnd));
  std::string line;
  std::getline(head, line);
  std::istringstream requestLine(line);
  requestLine >> exchange.method >> exchange.target;
  while (std::getline(head, line)) {
    // getline cuts at the line feed and leaves the carriage return of the HTTP line end.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      continue;
    }
    std::string value = line.substr(colon + 1);
    // For a value of nothing but blanks the search gives npos, and the erase then empties it.
    value.erase(0, value.find_first_not_of(' '));
    exchange.headers.emplace_back(line.substr(0, colon), value);
  }
  const std::size_t bodyLength = std::stoul(exchange.Header("Content-Length").value_or("0"));
  // The last read may have brought part of the body along, so it starts with what follows the four
  // bytes of the blank line; the loop fetches the rest. A request without Content-Length has no
  // body to wait for.
  exchange.body = received.substr(headerEnd + 4);
  while (exchange.body.size() < bodyLength) {
    const ssize_t count = recv(socket, buffer, sizeof(buffer), 0);
    if (count <= 0) {
      return false;
    }
    exchange.body.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

std::string Encode(const HttpReply& reply) {
  std::ostringstream out;
  out << "HTTP/1.1 " << reply.status << ' ' << reply.reason << "\r\n";
  for (const auto& [name, value] : reply.headers) {
    out << name << ": " << value << "\r\n";
  }
  out << "Connection: close\r\n";
  if (!reply.chunkedEncoding) {
    out << "Content-Length: " << reply.body.size() << "\r\n\r\n" << reply.body;
    return out.str();
  }
  out << "Transfer-Encoding: chunked\r\n\r\n";
  constexpr std::size_t piece = 10000;
  // A body of 25000 bytes goes out as 10000, 10000 and 5000, with the sizes written in hexadecimal
  // as 2710, 2710 and 1388. An empty body skips the loop and sends just the closing zero chunk.
  for (std::size_t offset = 0; offset < reply.body.size(); offset += piece) {
    const std::string_view chunk = std::string_view(reply.body).substr(offset, piece);
    out << std::hex << chunk.size() << std::dec << "\r\n" << chunk << "\r\n";
  }
  out << "0\r\n\r\n";
  return out.str();
}

}  // namespace

std::optional<std::string> HttpExchange::Header(const std::string& name) const {
  for (const auto& [headerName, value] : headers) {
    if (SameName(headerName, name)) {
      return value;
    }
  }
  return std::nullopt;
}

// Members are initialised in the order of their declaration. `port_` has to come before
// `listener_`, which writes to it, and `acceptor_` after everything its thread uses, because that
// thread starts at once.
LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)),
      listener_(OpenLoopbackListener(port_)),
      acceptor_([this] { AcceptConnections(); }) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  acceptor_.join();
  // The acceptor has finished, so no thread can be added during this loop. The mutex must not be
  // held here: a connection thread may need it to finish.
  for (auto& connection : connections_) {
    connection.join();
  }
  close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(port_) + target;
}

// Returns a copy, since connection threads may add to the list at any time.
std::vector<HttpExchange> LoopbackHttpServer::exchanges() const {
  std::lock_guard lock(mutex_);
  return exchanges_;
}

void LoopbackHttpServer::AcceptConnections() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        return;
      }
    }
    pollfd waiting{listener_, POLLIN, 0};
    // Waits 20 ms at most, so the stop flag is looked at again even when no client connects.
    if (poll(&waiting, 1, 20) <= 0) {
      continue;
    }
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      continue;
    }
    timeval limit{5, 0};  // a stuck client must not hang the test run
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

void LoopbackHttpServer::Serve(int socket) {
  HttpExchange exchange;
  if (ReadRequest(socket, exchange)) {
    {
      // Recorded before the reply is sent, so a test that has its reply also finds the exchange.
      // The lock ends before the handler runs; handlers for several connections can therefore run
      // at the same time.
      std::lock_guard lock(mutex_);
      exchanges_.push_back(exchange);
    }
    const HttpReply reply = handler_(exchange);
    if (SleepUnlessStopping(reply.delay)) {
      SendAll(socket, Encode(reply));
    }
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

// wait_for returns the flag's value, so the result is true after a full delay and false when the
// server is stopping. The flag is checked before waiting, so a stop that came earlier is not
// missed.
bool LoopbackHttpServer::SleepUnlessStopping(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopSignal_.wait_for(lock, delay, [this] { return stopping_; });
}

// Opens a listener to learn a free port and closes it again. Nothing holds the port afterwards, so
// it suits tests that need a connection to fail.
std::uint16_t UnusedLoopbackPort() {
  std::uint16_t port = 0;
  close(OpenLoopbackListener(port));
  return port;
}

}  // namespace engine::test
