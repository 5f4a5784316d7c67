#pragma once

#include "engine/net/DownloadHandler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WebRequestResult {
  InProgress,           // not sent yet, or still transferring
  Success,              // the body arrived and the status is below 400 (0 for file:// addresses)
  ConnectionError,      // no answer: refused, unresolved, timed out, TLS failure, missing file, aborted
  ProtocolError,        // the server answered with status 400 or above; the body still reached the handler
  DataProcessingError,  // the download handler refused the data
};

struct WebTransfer;

// One HTTP(S) or file:// request. Requests are shared objects so that a frame routine can hold one
// and poll isDone() every frame. Nothing about a sent request changes except inside
// WebRequestSystem::Pump (and Abort), which the engine calls once per frame on the main thread;
// in particular completion is never reported inside SendWebRequest, not even for a file.
//
// Destroying a request that is still transferring aborts it. SendWebRequestDetached is for
// fire-and-forget calls whose owner lets go of the request at once.
//
// file:// addresses (see FileUrlFromPath) read local files, the packaged folder among them; their
// responseCode() stays 0, and a missing file is a ConnectionError naming the path.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr int DEFAULT_TIMEOUT_SECONDS = 0;  // 0 waits as long as the transfer takes

  // method is an HTTP method name such as "GET" or "POST"; std::invalid_argument when it is not
  // an upper-case token. The default download handler is an in-memory DownloadHandlerBuffer.
  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string_view contentType);
  static std::shared_ptr<WebRequest> Post(std::string url, std::span<const std::uint8_t> body,
                                          std::string_view contentType);

  const std::string& url() const;
  const std::string& method() const;

  // Configuration. Each setter throws std::logic_error once the request has been sent.
  // Header names must be tokens and values must not hold line breaks (std::invalid_argument);
  // setting a header again replaces it, names compare without regard to case.
  void SetRequestHeader(std::string_view name, std::string_view value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  // The raw upload body. Without a "Content-Type" header it goes out as application/octet-stream.
  void SetUploadData(std::span<const std::uint8_t> body);
  void SetUploadData(std::string_view body);
  bool hasUploadData() const;
  const std::vector<std::uint8_t>& uploadData() const;
  // nullptr discards the body.
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
  const std::shared_ptr<DownloadHandler>& downloadHandler() const;
  // Whole seconds for the entire transfer; 0 means none; negative throws std::invalid_argument.
  void SetTimeout(int seconds);
  int timeout() const;

  // Starts the transfer and returns at once; std::logic_error when called a second time.
  void SendWebRequest();
  // As SendWebRequest, and the request system keeps the request alive until it is done. The
  // request must be owned by a std::shared_ptr (std::bad_weak_ptr otherwise).
  void SendWebRequestDetached();
  // Ends an unfinished request at once as a ConnectionError "Request aborted"; a finished or
  // unsent request is left as it is.
  void Abort();

  bool isSent() const;
  bool isDone() const;
  WebRequestResult result() const;
  // The HTTP status of the final response (after redirects); 0 before an answer and for files.
  long responseCode() const;
  // Empty on success; otherwise what went wrong, e.g. "HTTP/1.1 404 Not Found".
  const std::string& error() const;
  // Fractions in [0, 1]: 0 while the total is unknown, 1 once the body has arrived.
  float downloadProgress() const;
  float uploadProgress() const;
  std::uint64_t downloadedBytes() const;
  // A header of the final response, names compared without regard to case; repeated headers
  // are joined with ", ".
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

 private:
  void RequireUnsent() const;

  std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace engine
