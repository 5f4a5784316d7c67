#pragma once
// The real development backend (ostrak-devserver) on a free loopback port, with its own data
// folder and a copy of the sample content that a test may change, stopped with the object.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace crosspromo_test {

class DevServer {
 public:
  // Throws std::runtime_error when the server does not come up.
  DevServer();
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // "http://127.0.0.1:PORT/".
  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::filesystem::path& contentDir() const { return contentDir_; }
  void WriteContent(const std::string& relativePath, const std::string& bytes) const;
  // The promotion link hits the server stored: (kind, campaign) in arrival order.
  std::vector<std::pair<std::string, std::string>> PromoLinkHits() const;
  void Stop();

 private:
  testing_support::TempFolder folder_;
  std::filesystem::path contentDir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace crosspromo_test
