#pragma once
// A small backend on loopback that answers the boot's requests (identity, configuration and its
// document, version, and everything else with an empty list) and can hold every answer back until
// the test releases it. It is driven by the test's own frame loop (Poll between frames), so how
// long the backend "takes" is counted in the game's simulated time, not in the machine's.
#include <string>
#include <vector>

namespace boot_test {

class HeldBackend {
 public:
  HeldBackend();
  ~HeldBackend();
  HeldBackend(const HeldBackend&) = delete;
  HeldBackend& operator=(const HeldBackend&) = delete;

  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // GameInfo members that point the game here.
  std::string GameInfoOverrides() const;

  // Accepts, reads and (unless held) answers what has arrived; never blocks.
  void Poll();
  void Hold() { held_ = true; }
  void Release() { held_ = false; }

  // The levels and the store build the backend hands out.
  std::vector<std::string> levels{"PinPull_1"};
  std::string storeBuild = "1";
  std::string configId = "held-config";
  // Seconds from the ads' start to the first interstitial request.
  int delayLoadInterstitial = 30;

  // "METHOD /path" of every request read so far, in arrival order.
  const std::vector<std::string>& requests() const { return requests_; }
  int CountOf(const std::string& path) const;

 private:
  struct Connection {
    int fd = -1;
    std::string received;
    bool complete = false;
  };
  bool ReadFrom(Connection& connection);
  void Answer(Connection& connection);
  std::string BodyFor(const std::string& method, const std::string& path) const;

  int listener_ = -1;
  int port_ = 0;
  bool held_ = false;
  std::vector<Connection> connections_;
  std::vector<std::string> requests_;
};

}  // namespace boot_test
