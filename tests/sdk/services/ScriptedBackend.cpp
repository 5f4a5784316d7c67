/*
 * Runs an HTTP server on a loopback port and answers its GET and POST requests with a function
 * supplied by the test. A request is recorded under the mutex before the script sees it, so
 * requests() can be called from the test thread while the server works on its own. Construction
 * returns once the server is running; destruction stops it and joins the thread.
 */
#include "sdk/services/ScriptedBackend.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace services_test {

ScriptedBackend::ScriptedBackend(Script script)
    : script_(std::move(script)), server_(std::make_unique<httplib::Server>()) {
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    const ScriptedRequest seen{request.method, request.path, request.target, request.body};
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(seen);
    }
    // The script runs outside the lock, so one that sleeps does not hold up requests().
    const ScriptedReply reply = script_(seen);
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
  };
  // One request per connection: stopping then need not wait for idle keep-alive connections.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", answer);
  server_->Post(".*", answer);
  // Binding happens before the thread starts, so the port is known here.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the scripted backend found no free port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the scripted backend did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ScriptedBackend::~ScriptedBackend() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::vector<ScriptedRequest> ScriptedBackend::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::string MessageBody(const std::string& text) { return nlohmann::json{{"message", text}}.dump(); }

}  // namespace services_test
