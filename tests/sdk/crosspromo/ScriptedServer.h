#pragma once
// A loopback server whose answers a test writes itself, for what the development backend never
// does: answer the promotion endpoint with something that is no list, or serve a picture that is
// broken or far too large. Every POST gets the promotion answer; a GET gets the file put at its path.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace crosspromo_test {

class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void SetPromotionAnswer(int status, std::string body);
  // path without the leading "/"
  void Put(const std::string& path, std::string bytes);
  int promotionRequests() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string answer_ = "[]";
  int promotionRequests_ = 0;
  std::map<std::string, std::string> files_;
  std::thread thread_;
};

}  // namespace crosspromo_test
