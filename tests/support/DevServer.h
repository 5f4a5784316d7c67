#pragma once
// The real development backend (ostrak-devserver) for tests: started on a free loopback port with
// its own data folder and a copy of the built content (build/server-content, promotion pictures
// included) that a test may change, and killed with the object. Tests read and change its SQLite
// database to see what the game sent and to make the backend fail on purpose.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class DevServer {
 public:
  // Data and content go below folder. Throws std::runtime_error when the server does not come up.
  explicit DevServer(const std::filesystem::path& folder);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // "http://127.0.0.1:PORT/", the backend address a GameInfo names.
  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int port() const { return port_; }
  // A JSON object of GameInfo members that points the game at this server (--game-info).
  std::string GameInfoOverrides() const;
  const std::filesystem::path& contentDir() const { return contentDir_; }
  void WriteContent(const std::string& relativePath, const std::string& bytes) const;

  // Every row of a statement on the server's database, columns as text (NULL as "").
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;
  int EventCount(const std::string& channel = "game") const;
  // Events of one channel in the order the server stored them.
  std::vector<std::string> EventNames(const std::string& channel = "game") const;
  // Every event insert fails, so tracking posts are answered 500, until AcceptEvents.
  void RefuseEvents() const;
  void AcceptEvents() const;
  // The promotion link hits the server stored: (kind, campaign) in arrival order.
  std::vector<std::pair<std::string, std::string>> PromoLinkHits() const;
  // "METHOD /path STATUS" of every request the server answered, in order (from its request log).
  std::vector<std::string> Requests() const;
  bool Received(const std::string& methodAndPath) const;

  // Ends the server at once; the database stays readable.
  void Stop();

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  std::filesystem::path requestLog_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// Standard Base64, as GameInfo keeps its backend address.
std::string Base64Of(const std::string& text);

}  // namespace testing_support
