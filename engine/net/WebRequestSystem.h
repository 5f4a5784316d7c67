#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class WebRequest;
struct WebTransfer;

// Drives every web request through one libcurl multi handle. It is a process-wide instance
// (Instance()), created on first use and deliberately never destroyed, so a request released by
// a static or at exit still finds it.
//
// Main thread only. The engine's main loop calls Pump() once per frame; tests call it themselves.
// Pump never waits: it moves every transfer as far as the sockets allow, and it is the only place
// where a sent request progresses, completes and calls its download handler.
class WebRequestSystem {
 public:
  static WebRequestSystem& Instance();

  WebRequestSystem(const WebRequestSystem&) = delete;
  WebRequestSystem& operator=(const WebRequestSystem&) = delete;

  void Pump();

  // Sent requests that have not completed yet.
  std::size_t activeRequestCount() const;
  // Those of them that wait on another machine or process (not file:// reads, which finish on
  // their own at the next pumps).
  std::size_t activeRemoteRequestCount() const;

 private:
  friend class WebRequest;

  WebRequestSystem();
  ~WebRequestSystem();

  void Start(const std::shared_ptr<WebTransfer>& transfer);
  void Abort(WebTransfer& transfer);
  void KeepAliveUntilDone(std::shared_ptr<WebRequest> request);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
