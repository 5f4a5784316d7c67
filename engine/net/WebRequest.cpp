/*
 * Gives the game a handle on a web request whose state lives in a shared WebTransfer. The setters
 * call RequireUnsent before they write to it, so a request is configured first and then handed to
 * WebRequestSystem by SendWebRequest. Progress, result and response headers are read back from the
 * same transfer. Destroying the handle aborts a transfer still under way, which
 * SendWebRequestDetached prevents by having the system keep the request alive.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/net/WebTransfer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Takes capital ASCII letters only: GET passes, while get and an empty name do not.
bool IsMethodName(std::string_view method) {
  return !method.empty() && std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The token characters HTTP allows in a header name.
bool IsHeaderName(std::string_view name) {
  constexpr std::string_view symbols = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           symbols.find(c) != std::string_view::npos;
  });
}

// A line break in a value would let it smuggle further headers into the request.
bool IsHeaderValue(std::string_view value) {
  // The length 3 is spelled out because the set itself holds a zero byte; without it the view
  // would end there and zero bytes would go unchecked.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// An empty total gives 0 instead of a division by zero, and the result is capped at 1: 256 of 1024
// gives 0.25, and 150 of 100 gives 1.
float Fraction(std::uint64_t part, std::uint64_t total) {
  if (total == 0) {
    return 0.0f;
  }
  return static_cast<float>(std::min(1.0, static_cast<double>(part) / static_cast<double>(total)));
}

// A response with an HTTP error status has delivered its whole body too, so both results count as
// complete.
bool BodyArrived(WebRequestResult result) {
  return result == WebRequestResult::Success || result == WebRequestResult::ProtocolError;
}

// Joins repeated headers in list order: the values a and b under one name come back as "a, b". No
// match gives nullopt, which differs from a header whose value is empty.
std::optional<std::string> FindHeader(const HeaderList& headers, std::string_view name) {
  std::optional<std::string> joined;
  for (const auto& [headerName, value] : headers) {
    if (HeaderNameEquals(headerName, name)) {
      joined = joined ? *joined + ", " + value : value;
    }
  }
  return joined;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : transfer_(std::make_shared<WebTransfer>()) {
  if (!IsMethodName(method)) {
    throw std::invalid_argument("Not an HTTP method name: \"" + method + "\"");
  }
  transfer_->url = std::move(url);
  transfer_->method = std::move(method);
  const bool packaged = transfer_->url.rfind("file://", 0) == 0;
  transfer_->downloadHandler = std::make_shared<DownloadHandlerBuffer>(
      packaged ? DownloadHandlerBuffer::PACKAGED_MAX_BYTES : DownloadHandlerBuffer::DEFAULT_MAX_BYTES);
}

WebRequest::~WebRequest() {
  // A request that was not sent, or is already done, has nothing to stop.
  if (transfer_->sent && !transfer_->isDone()) {
    WebRequestSystem::Instance().Abort(*transfer_);
  }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string_view contentType) {
  // The text is only viewed as bytes here; SetUploadData copies them, so body need not outlive the
  // call.
  return Post(std::move(url), std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()), contentType);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::span<const std::uint8_t> body,
                                             std::string_view contentType) {
  auto request = std::make_shared<WebRequest>(std::move(url), "POST");
  request->SetUploadData(body);
  // With an empty content type no such header is set on the request.
  if (!contentType.empty()) {
    request->SetRequestHeader("Content-Type", contentType);
  }
  return request;
}

const std::string& WebRequest::url() const { return transfer_->url; }

const std::string& WebRequest::method() const { return transfer_->method; }

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  RequireUnsent();
  if (!IsHeaderName(name)) {
    throw std::invalid_argument("Not a valid header name: \"" + std::string(name) + "\"");
  }
  if (!IsHeaderValue(value)) {
    throw std::invalid_argument("The value of header \"" + std::string(name) + "\" holds a line break");
  }
  auto& headers = transfer_->requestHeaders;
  const auto existing = std::find_if(headers.begin(), headers.end(),
                                     [&](const auto& header) { return HeaderNameEquals(header.first, name); });
  // Setting a header again replaces its value, so a name has one entry here, and the spelling of
  // the name given first is kept.
  if (existing != headers.end()) {
    existing->second = std::string(value);
  } else {
    headers.emplace_back(std::string(name), std::string(value));
  }
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
  return FindHeader(transfer_->requestHeaders, name);
}

void WebRequest::SetUploadData(std::span<const std::uint8_t> body) {
  RequireUnsent();
  transfer_->uploadData.assign(body.begin(), body.end());
  // Kept apart from the size of the data, so that an empty body that was set can be told from no
  // body at all.
  transfer_->hasUploadData = true;
}

void WebRequest::SetUploadData(std::string_view body) {
  SetUploadData(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

bool WebRequest::hasUploadData() const { return transfer_->hasUploadData; }

const std::vector<std::uint8_t>& WebRequest::uploadData() const { return transfer_->uploadData; }

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
  RequireUnsent();
  // Replaces the buffer made in the constructor. Ownership is shared, so a caller that keeps its
  // own pointer can read the handler after the request is gone.
  transfer_->downloadHandler = std::move(handler);
}

const std::shared_ptr<DownloadHandler>& WebRequest::downloadHandler() const { return transfer_->downloadHandler; }

void WebRequest::SetTimeout(int seconds) {
  RequireUnsent();
  if (seconds < 0) {
    throw std::invalid_argument("A request timeout cannot be negative");
  }
  transfer_->timeoutSeconds = seconds;
}

int WebRequest::timeout() const { return transfer_->timeoutSeconds; }

void WebRequest::SendWebRequest() {
  RequireUnsent();
  WebRequestSystem::Instance().Start(transfer_);
}

void WebRequest::SendWebRequestDetached() {
  // Needs a request already owned by a shared_ptr, as Get and Post return; otherwise this throws
  // std::bad_weak_ptr, and being first it does so before anything is sent.
  auto self = shared_from_this();
  SendWebRequest();
  // Handed over only after the send, so if SendWebRequest throws, the system does not hold on to
  // the request.
  WebRequestSystem::Instance().KeepAliveUntilDone(std::move(self));
}

void WebRequest::Abort() { WebRequestSystem::Instance().Abort(*transfer_); }

bool WebRequest::isSent() const { return transfer_->sent; }

bool WebRequest::isDone() const { return transfer_->isDone(); }

WebRequestResult WebRequest::result() const { return transfer_->result; }

long WebRequest::responseCode() const { return transfer_->responseCode; }

const std::string& WebRequest::error() const { return transfer_->error; }

float WebRequest::downloadProgress() const {
  // A complete body reads as 1 even when the total is 0, where Fraction alone would stay at 0.
  return BodyArrived(transfer_->result) ? 1.0f : Fraction(transfer_->downloadedBytes, transfer_->downloadTotal);
}

float WebRequest::uploadProgress() const {
  return BodyArrived(transfer_->result) ? 1.0f : Fraction(transfer_->uploadedBytes, transfer_->uploadTotal);
}

std::uint64_t WebRequest::downloadedBytes() const { return transfer_->downloadedBytes; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return FindHeader(transfer_->responseHead.headers, name);
}

void WebRequest::RequireUnsent() const {
  // Tests sent and not isDone, so finishing does not by itself open a request to changes or a
  // second send.
  if (transfer_->sent) {
    throw std::logic_error("The web request to " + transfer_->url + " has already been sent");
  }
}

}  // namespace engine
