#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Receives the body of a web request as it arrives. Every call happens on the main thread, inside
// WebRequestSystem::Pump, so a handler may touch game state freely.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  // One chunk of the body, in order. Returning false stops the transfer; the request then ends
  // with WebRequestResult::DataProcessingError and RefusalReason() as its error text.
  virtual bool ReceiveData(const std::uint8_t* data, std::size_t length) = 0;

  // The announced body length, reported at most once and before the first chunk; never called
  // when the server does not announce one (chunked transfer encoding).
  virtual void ReceiveContentLength(std::uint64_t length);

  // The whole body has arrived (the request succeeded or got an HTTP error status). Not called
  // when the transfer failed or was aborted.
  virtual void CompleteContent();

  // The body kept in memory; streaming handlers keep none and return an empty span.
  virtual std::span<const std::uint8_t> data() const;

  // data() read as UTF-8 text.
  std::string text() const;

  // The error text of a request whose transfer this handler stopped.
  virtual std::string RefusalReason() const;

 protected:
  DownloadHandler() = default;
  DownloadHandler(const DownloadHandler&) = default;
  DownloadHandler& operator=(const DownloadHandler&) = default;
};

}  // namespace engine
