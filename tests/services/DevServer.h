#pragma once
// The real development backend (ostrak-devserver), started on a free loopback port with its own
// data folder and a copy of the sample content, stopped at once. Tests read and change its
// SQLite database to see what the game sent and to make the backend fail on purpose.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace services_test {

class DevServer {
 public:
  // Throws std::runtime_error when the server does not come up.
  explicit DevServer(const std::filesystem::path& folder);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // "http://127.0.0.1:PORT/", the backend address the game's GameInfo holds.
  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::filesystem::path& contentDir() const { return contentDir_; }
  void WriteContent(const std::string& relativePath, const std::string& text) const;

  // Every row of a statement on the server's database, columns as text (NULL as "").
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;
  int EventCount(const std::string& channel = "game") const;
  // Events of one channel in the order the server stored them.
  std::vector<std::string> EventNames(const std::string& channel = "game") const;
  // Every event insert fails, so tracking posts are answered 500, until AcceptEvents.
  void RefuseEvents() const;
  void AcceptEvents() const;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace services_test
