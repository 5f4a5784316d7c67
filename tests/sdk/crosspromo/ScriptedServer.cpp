/*
 * Serves the answers a test has set from a thread of its own, over a port the system picks. The
 * constructor binds the port, starts the thread and returns once the server is running, so a test
 * can send requests straight away. Handlers run on the server's threads while the test changes
 * answers and reads the count, so both sides take the same mutex. Changed answers apply from the
 * next request on.
 */
#include "sdk/crosspromo/ScriptedServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace crosspromo_test {

ScriptedServer::ScriptedServer() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection: stopping then need not wait for idle keep-alive connections.
  server_->set_keep_alive_max_count(1);
  server_->Post(".*", [this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // Counted whatever status is set, so requests answered with an error are included.
    ++promotionRequests_;
    response.status = status_;
    response.set_content(answer_, "application/json");
  });
  server_->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // The group in the pattern leaves out the leading slash, so "a.png" is the key for a request
    // to "/a.png".
    const auto file = files_.find(request.matches[1]);
    if (file == files_.end()) {
      response.status = 404;
      return;
    }
    response.set_content(file->second, "image/png");
  });
  // Bound here and not in the thread, so that the port is known before BaseAddress() can be
  // called.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the scripted server found no free port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the scripted server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ScriptedServer::~ScriptedServer() {
  // Stopping makes the listening call return; without it the join would wait for ever.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void ScriptedServer::SetPromotionAnswer(int status, std::string body) {
  const std::lock_guard lock(mutex_);
  status_ = status;
  answer_ = std::move(body);
}

void ScriptedServer::Put(const std::string& path, std::string bytes) {
  const std::lock_guard lock(mutex_);
  files_[path] = std::move(bytes);
}

int ScriptedServer::promotionRequests() const {
  const std::lock_guard lock(mutex_);
  return promotionRequests_;
}

}  // namespace crosspromo_test
