#pragma once
// A backend whose answers each test writes itself, for the cases the development backend never
// produces (a configuration address that cannot be reached directly, answers of the wrong shape).
// It listens on a free loopback port and records every request it gets.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace services_test {

struct ScriptedRequest {
  std::string method;
  std::string path;
  std::string target;  // path and query exactly as sent
  std::string body;
};

struct ScriptedReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

class ScriptedBackend {
 public:
  using Script = std::function<ScriptedReply(const ScriptedRequest&)>;

  explicit ScriptedBackend(Script script);
  ~ScriptedBackend();
  ScriptedBackend(const ScriptedBackend&) = delete;
  ScriptedBackend& operator=(const ScriptedBackend&) = delete;

  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<ScriptedRequest> requests() const;

 private:
  Script script_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<ScriptedRequest> requests_;
  std::thread thread_;
};

// {"message": text}, as the configuration and version endpoints answer.
std::string MessageBody(const std::string& text);

}  // namespace services_test
