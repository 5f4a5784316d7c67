/*
 * Turns a request's settings into a configured libcurl handle and libcurl's callbacks and final
 * code back into a request result. Prepare hands libcurl a pointer to the transfer, so the
 * callbacks record bytes, headers and progress in that same object, which must stay alive and in
 * place until ReleaseCurl. When a callback stops the transfer it leaves a flag behind, and
 * Complete reads the flags to tell a refusal from a network error. A result set early by an abort
 * makes the callbacks stop and Complete do nothing.
 */
#include "engine/net/WebTransfer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Enough for the usual http -> https and CDN hops, short enough to end a redirect loop quickly.
constexpr long MAX_REDIRECTS = 5;

bool HasHeader(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return HeaderNameEquals(header.first, name); });
}

void ReportContentLength(WebTransfer& transfer, DownloadHandler* handler) {
  // Set before the length is known to be usable, so the question is asked once per transfer. When
  // the server gives no length, libcurl answers -1: downloadTotal stays 0 and the handler is not
  // told.
  transfer.contentLengthReported = true;
  curl_off_t length = -1;
  if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0) {
    return;
  }
  transfer.downloadTotal = static_cast<std::uint64_t>(length);
  if (handler != nullptr) {
    handler->ReceiveContentLength(transfer.downloadTotal);
  }
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<WebTransfer*>(user);
  const std::size_t length = size * count;
  if (transfer.isDone()) {
    return 0;  // aborted from a callback earlier in this pump; libcurl is told to stop
  }
  // A handler may drop the last reference to its own request; this copy keeps it alive meanwhile.
  const std::shared_ptr<DownloadHandler> handler = transfer.downloadHandler;
  if (!transfer.contentLengthReported) {
    ReportContentLength(transfer, handler.get());
  }
  // Returning fewer bytes than were offered makes libcurl end the transfer with a write error.
  // handlerRefused lets Complete tell this case from a lost connection.
  if (handler != nullptr && !handler->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), length)) {
    transfer.handlerRefused = true;
    return 0;
  }
  transfer.downloadedBytes += length;
  return length;
}

std::size_t ReadHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<WebTransfer*>(user);
  const std::size_t length = size * count;
  if (!transfer.responseHead.TakeLine(std::string_view(data, length))) {
    transfer.headTooLarge = true;
    return 0;
  }
  return length;
}

// Called only because Prepare turns CURLOPT_NOPROGRESS off. Negative counts are raised to 0 before
// the cast, since -1 would become 18446744073709551615.
int TrackProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
  auto& transfer = *static_cast<WebTransfer*>(user);
  transfer.uploadTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(uploadTotal, 0));
  transfer.uploadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(uploaded, 0));
  return transfer.isDone() ? 1 : 0;  // stops an upload aborted from a callback
}

// libcurl reads a directory as an empty file; a packaged read of a folder is a mistake to report.
Status CheckNotDirectoryRead(const std::string& url) {
  CURLU* parsed = curl_url();
  // This check only adds a clearer message, so if the address cannot be examined here the transfer
  // goes ahead and libcurl judges it.
  if (parsed == nullptr) {
    return Status::Ok();
  }
  Status checked = Status::Ok();
  char* scheme = nullptr;
  char* path = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "file" &&
      curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
    std::error_code ignored;
    // The path was decoded above, so "/my%20dir" is looked up as "/my dir". A missing path yields
    // false through the error code, and the transfer itself reports it.
    if (std::filesystem::is_directory(path, ignored)) {
      checked = Status::Fail(std::string("Couldn't open file ") + path + ": it is a directory");
    }
  }
  curl_free(path);
  curl_free(scheme);
  curl_url_cleanup(parsed);
  return checked;
}

}  // namespace

// Names of different length compare unequal. The casts matter because std::tolower is undefined
// for negative char values.
bool HeaderNameEquals(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

WebTransfer::~WebTransfer() { ReleaseCurl(); }

// On failure the easy handle and part of the header list may already exist, so the caller must
// follow up with ReleaseCurl, as Attach does.
Status WebTransfer::Prepare() {
  if (Status readable = CheckNotDirectoryRead(url); !readable) {
    return readable;
  }
  easy = curl_easy_init();
  if (easy == nullptr) {
    return Status::Fail("Could not create a transfer handle");
  }
  CURLcode failure = CURLE_OK;
  // Keeps the first error and lets one check at the end cover every option. curl_easy_setopt is
  // variadic, so each value must already have the exact type libcurl reads, hence literals such as
  // 1L.
  const auto set = [&](CURLoption option, auto value) {
    const CURLcode code = curl_easy_setopt(easy, option, value);
    if (failure == CURLE_OK) {
      failure = code;
    }
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  set(CURLOPT_ERRORBUFFER, errorBuffer);
  // Only what the game speaks; redirects may never lead to local files.
  set(CURLOPT_PROTOCOLS_STR, "http,https,file");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
  set(CURLOPT_USERAGENT, "OstrakEngine/1.0");
  set(CURLOPT_WRITEFUNCTION, &WriteBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_HEADERFUNCTION, &ReadHeaderLine);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  set(CURLOPT_XFERINFOFUNCTION, &TrackProgress);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
  set(CURLOPT_NOPROGRESS, 0L);

  const bool isGet = method == "GET";
  const bool isHead = method == "HEAD";
  const bool isPost = method == "POST";
  // Only a GET or HEAD without a body follows redirects. A POST answered with 302 ends there, and
  // Complete counts it as a Success with responseCode 302.
  if ((isGet || isHead) && !hasUploadData) {
    set(isHead ? CURLOPT_NOBODY : CURLOPT_HTTPGET, 1L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  } else {
    // This changes only the method name on the wire. A PUT with a body therefore also sets the
    // POST fields below, while a DELETE without one sends just the name.
    if (!isPost) {
      set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (isPost || hasUploadData) {
      // The body lives in this transfer, which outlives the easy handle.
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(uploadData.size()));
      set(CURLOPT_POSTFIELDS, uploadData.empty() ? "" : reinterpret_cast<const char*>(uploadData.data()));
    }
  }

  std::vector<std::string> lines;
  for (const auto& [name, value] : requestHeaders) {
    // "Name;" is libcurl's way of sending a header with an empty value.
    lines.push_back(value.empty() ? name + ";" : name + ": " + value);
  }
  // A Content-Type set by the caller wins. Otherwise libcurl would label the POST fields as form
  // data, and a header line with nothing after the colon removes such a default.
  if (!HasHeader(requestHeaders, "Content-Type")) {
    if (hasUploadData) {
      lines.emplace_back("Content-Type: application/octet-stream");
    } else if (isPost) {
      lines.emplace_back("Content-Type:");  // no form-encoding label on an empty body
    }
  }
  // Our servers never send "100 Continue"; waiting for it would add a second to every large POST.
  lines.emplace_back("Expect:");
  for (const auto& line : lines) {
    // A failed append returns null and leaves the old list intact, so curlHeaders is replaced only
    // on success and ReleaseCurl can still free what was built.
    curl_slist* extended = curl_slist_append(curlHeaders, line.c_str());
    if (extended == nullptr) {
      return Status::Fail("Out of memory while building the request headers");
    }
    curlHeaders = extended;
  }
  set(CURLOPT_HTTPHEADER, curlHeaders);

  if (failure != CURLE_OK) {
    return Status::Fail(std::string("Could not configure the request: ") + curl_easy_strerror(failure));
  }
  return Status::Ok();
}

void WebTransfer::Complete(CURLcode code) {
  // An aborted request keeps its "Request aborted" error, and its handler gets no CompleteContent.
  if (isDone()) {
    return;
  }
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
  const std::shared_ptr<DownloadHandler> handler = downloadHandler;
  if (code == CURLE_OK) {
    // No body chunk arrived, as with "Content-Length: 0", so WriteBody never had the chance to
    // report the length.
    if (!contentLengthReported) {
      ReportContentLength(*this, handler.get());
    }
    if (handler != nullptr) {
      // Runs for error statuses too, and before the result is set, so the request is not yet done
      // while the handler works.
      handler->CompleteContent();
    }
    if (isDone()) {
      return;  // the handler aborted its own request
    }
    if (responseCode >= 400) {
      Fail(WebRequestResult::ProtocolError,
           responseHead.statusLine.empty() ? "HTTP status " + std::to_string(responseCode) : responseHead.statusLine);
    } else {
      result = WebRequestResult::Success;
    }
  } else if (headTooLarge) {
    // The flags are tested before the general case because stopping from a callback also reaches
    // here as a libcurl error code.
    Fail(WebRequestResult::DataProcessingError,
         "Response headers are larger than " + std::to_string(ResponseHead::MAX_BYTES) + " bytes");
  } else if (handlerRefused) {
    Fail(WebRequestResult::DataProcessingError, handler != nullptr ? handler->RefusalReason() : std::string());
  } else {
    Fail(WebRequestResult::ConnectionError, errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code));
  }
}

// Only records the outcome, which makes isDone() true. It neither calls the handler nor frees
// anything, and it overwrites an earlier result, so callers check isDone() first.
void WebTransfer::Fail(WebRequestResult failure, std::string text) {
  result = failure;
  error = std::move(text);
}

// Can be called repeatedly, as both pointers are reset. The easy handle goes first because it
// still refers to the header list.
void WebTransfer::ReleaseCurl() {
  if (easy != nullptr) {
    curl_easy_cleanup(easy);
    easy = nullptr;
  }
  curl_slist_free_all(curlHeaders);
  curlHeaders = nullptr;
}

}  // namespace engine
