#pragma once
// A loopback stand-in of the backend's version endpoint: every request gets the same JSON answer,
// and a test may hold the answers back to see the game wait for them.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace levelhost_test {

class StoreBuildServer {
 public:
  explicit StoreBuildServer(std::string body);
  ~StoreBuildServer();
  StoreBuildServer(const StoreBuildServer&) = delete;
  StoreBuildServer& operator=(const StoreBuildServer&) = delete;

  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void HoldAnswers();
  void ReleaseAnswers();
  int requests() const { return requests_; }

 private:
  void Serve();
  void Answer(int client);

  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  std::thread thread_;
};

}  // namespace levelhost_test
