#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

// The real ostrak-devserver binary, started on a free loopback port and stopped with SIGTERM.
class DevServerProcess {
 public:
  static std::filesystem::path BinaryPath();

  // Waits for the "listening on" line; throws when the server exits or stays silent instead.
  DevServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                   const std::vector<std::string>& extraArguments = {});
  ~DevServerProcess();
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  int port() const { return port_; }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  httplib::Client MakeClient() const;

  // SIGTERM, then the exit status the server ended with; STOP_TIMED_OUT (after a SIGKILL) when it
  // has not ended within STOP_TIMEOUT_S seconds.
  int Stop();
  static constexpr int STOP_TIMEOUT_S = 20;
  static constexpr int STOP_TIMED_OUT = -2;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

struct CommandOutcome {
  int exitCode = -1;
  std::string standardOutput;
};

// Runs the server binary with these arguments until it exits by itself (help, bad command lines).
CommandOutcome RunDevServerToExit(const std::vector<std::string>& arguments);
