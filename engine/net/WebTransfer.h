#pragma once

// Internal to engine/net: the state of one request, shared by the WebRequest facade and the
// request system so that a request dropped in the middle of a transfer (even from inside one of
// its own download-handler callbacks) leaves nothing dangling for libcurl.

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Expected.h"
#include "engine/net/ResponseHead.h"

namespace engine {

struct WebTransfer {
  WebTransfer() = default;
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  // Configuration, fixed once sent.
  std::string url;
  std::string method;
  HeaderList requestHeaders;
  std::vector<std::uint8_t> uploadData;
  bool hasUploadData = false;
  std::shared_ptr<DownloadHandler> downloadHandler;
  int timeoutSeconds = WebRequest::DEFAULT_TIMEOUT_SECONDS;

  // Outcome.
  bool sent = false;
  WebRequestResult result = WebRequestResult::InProgress;
  long responseCode = 0;
  std::string error;
  ResponseHead responseHead;
  std::uint64_t downloadedBytes = 0;
  std::uint64_t downloadTotal = 0;
  std::uint64_t uploadedBytes = 0;
  std::uint64_t uploadTotal = 0;
  bool contentLengthReported = false;
  bool handlerRefused = false;
  bool headTooLarge = false;

  // libcurl side; easy is null unless the transfer is running.
  CURL* easy = nullptr;
  curl_slist* curlHeaders = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  bool isDone() const { return result != WebRequestResult::InProgress; }

  // Creates and configures the easy handle, or says why that is impossible.
  Status Prepare();
  // Turns libcurl's verdict into the request's result and tells the download handler.
  void Complete(CURLcode code);
  void Fail(WebRequestResult failure, std::string text);
  void ReleaseCurl();
};

// Header names are compared without regard to case, as HTTP says.
bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace engine
