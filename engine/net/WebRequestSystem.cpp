/*
 * Moves sent requests through one libcurl multi handle, a step per pump. A transfer is attached at
 * once, parked while curl_multi_perform is on the stack, or queued as a failed start. Pump lets
 * libcurl work, completes what finished, detaches what was aborted, attaches the parked transfers,
 * then reports failed starts and lets go of finished detached requests. The pumping flag tells
 * Start and Abort whether they may touch the multi handle right away.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool IsFileUrl(std::string_view url) {
  constexpr std::string_view scheme = "file://";
  return url.size() >= scheme.size() && HeaderNameEquals(url.substr(0, scheme.size()), scheme);
}

struct PendingFailure {
  std::shared_ptr<WebTransfer> transfer;
  std::string error;
};

}  // namespace

struct WebRequestSystem::State {
  CURLM* multi = nullptr;
  // True only while curl_multi_perform runs, which is when libcurl's callbacks must not add or
  // remove handles.
  bool pumping = false;
  std::vector<std::shared_ptr<WebTransfer>> running;
  // Sent from a download-handler callback while libcurl was busy; attached after it returns.
  std::vector<std::shared_ptr<WebTransfer>> waitingToStart;
  // Requests that could not start; they are reported by a pump, never inside the send.
  std::vector<PendingFailure> failedToStart;
  std::vector<std::shared_ptr<WebRequest>> keptAlive;

  void Attach(const std::shared_ptr<WebTransfer>& transfer) {
    if (transfer->isDone()) {
      return;  // aborted before it could start
    }
    if (const Status prepared = transfer->Prepare(); !prepared) {
      transfer->ReleaseCurl();
      FailAtPump(transfer, prepared.error());
      return;
    }
    if (const CURLMcode code = curl_multi_add_handle(multi, transfer->easy); code != CURLM_OK) {
      transfer->ReleaseCurl();
      FailAtPump(transfer, std::string("Could not start the request: ") + curl_multi_strerror(code));
      return;
    }
    running.push_back(transfer);
  }

  void FailAtPump(const std::shared_ptr<WebTransfer>& transfer, std::string error) {
    // Filled in place: a braced push_back trips a false -Warray-bounds in GCC 12.
    PendingFailure& failure = failedToStart.emplace_back();
    failure.transfer = transfer;
    failure.error = std::move(error);
  }

  // The easy handle must leave the multi handle before it is freed. Erasing from running may drop
  // the last reference, so the caller holds its own, and must not be iterating over running
  // itself.
  void Detach(WebTransfer& transfer) {
    if (transfer.easy != nullptr) {
      curl_multi_remove_handle(multi, transfer.easy);
      transfer.ReleaseCurl();
    }
    std::erase_if(running, [&](const auto& candidate) { return candidate.get() == &transfer; });
  }

  std::shared_ptr<WebTransfer> RunningTransferOf(CURL* easy) const {
    const auto found =
        std::find_if(running.begin(), running.end(), [&](const auto& transfer) { return transfer->easy == easy; });
    return found == running.end() ? nullptr : *found;
  }

  void CompleteFinishedTransfers() {
    // Collect first: completing calls download handlers, which may start or abort requests
    // and so change both libcurl's message queue and the running list.
    std::vector<std::pair<std::shared_ptr<WebTransfer>, CURLcode>> finished;
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      // The result code is copied out because the message does not survive
      // curl_multi_remove_handle. The shared pointer keeps the transfer alive even if a handler
      // drops its request.
      if (auto transfer = RunningTransferOf(message->easy_handle)) {
        finished.emplace_back(std::move(transfer), message->data.result);
      }
    }
    for (auto& [transfer, code] : finished) {
      if (transfer->easy == nullptr) {
        continue;  // a handler aborted it in the meantime
      }
      curl_multi_remove_handle(multi, transfer->easy);
      transfer->Complete(code);
      Detach(*transfer);
    }
  }

  // Catches transfers aborted inside curl_multi_perform for which libcurl queued no completion
  // message. They are copied first because Detach erases from running.
  void DetachAbortedTransfers() {
    std::vector<std::shared_ptr<WebTransfer>> aborted;
    std::copy_if(running.begin(), running.end(), std::back_inserter(aborted),
                 [](const auto& transfer) { return transfer->isDone(); });
    for (const auto& transfer : aborted) {
      Detach(*transfer);
    }
  }

  void ReportFailedStarts() {
    for (auto& [transfer, error] : std::exchange(failedToStart, {})) {
      if (!transfer->isDone()) {
        transfer->Fail(WebRequestResult::ConnectionError, std::move(error));
      }
    }
  }
};

WebRequestSystem& WebRequestSystem::Instance() {
  static WebRequestSystem* const instance = new WebRequestSystem();
  return *instance;
}

WebRequestSystem::WebRequestSystem() : state_(std::make_unique<State>()) {
  // Global setup has to precede any other libcurl call. If either step throws, the static in
  // Instance stays uninitialised and the next call tries again.
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw std::runtime_error("libcurl could not be initialised");
  }
  state_->multi = curl_multi_init();
  if (state_->multi == nullptr) {
    throw std::runtime_error("libcurl could not create its transfer multiplexer");
  }
}

WebRequestSystem::~WebRequestSystem() {
  // Teardown runs inside out: easy handles leave the multi handle and are freed, then the multi
  // handle goes, then libcurl's global state.
  for (const auto& transfer : state_->running) {
    curl_multi_remove_handle(state_->multi, transfer->easy);
    transfer->ReleaseCurl();
  }
  curl_multi_cleanup(state_->multi);
  curl_global_cleanup();
}

void WebRequestSystem::Pump() {
  State& state = *state_;
  if (state.pumping) {
    return;  // a download handler pumped again; the outer pump carries on
  }
  if (!state.running.empty()) {
    state.pumping = true;
    int stillRunning = 0;
    curl_multi_perform(state.multi, &stillRunning);
    // Cleared before the completion step, so a handler called from there can start or abort
    // requests directly.
    state.pumping = false;
    state.CompleteFinishedTransfers();
    state.DetachAbortedTransfers();
  }
  // Attaching comes before ReportFailedStarts, so a parked transfer that cannot start is reported
  // in this same pump.
  for (const auto& transfer : std::exchange(state.waitingToStart, {})) {
    state.Attach(transfer);
  }
  state.ReportFailedStarts();
  std::erase_if(state.keptAlive, [](const auto& request) { return request->isDone(); });
}

// A transfer sits in one of the three lists at a time, so the sum counts none twice.
std::size_t WebRequestSystem::activeRequestCount() const {
  return state_->running.size() + state_->waitingToStart.size() + state_->failedToStart.size();
}

std::size_t WebRequestSystem::activeRemoteRequestCount() const {
  const auto remote = [](const std::shared_ptr<WebTransfer>& transfer) { return !IsFileUrl(transfer->url); };
  return static_cast<std::size_t>(
      std::count_if(state_->running.begin(), state_->running.end(), remote) +
      std::count_if(state_->waitingToStart.begin(), state_->waitingToStart.end(), remote) +
      std::count_if(state_->failedToStart.begin(), state_->failedToStart.end(),
                    [&](const PendingFailure& failure) { return remote(failure.transfer); }));
}

void WebRequestSystem::Start(const std::shared_ptr<WebTransfer>& transfer) {
  State& state = *state_;
  transfer->sent = true;
  // File reads need no network and go ahead even when reachability is forced off.
  if (!IsFileUrl(transfer->url) && Reachability::IsForcedNotReachable()) {
    state.FailAtPump(transfer, "No network connection (reachability is forced off)");
  } else if (state.pumping) {
    state.waitingToStart.push_back(transfer);
  } else {
    state.Attach(transfer);
  }
}

void WebRequestSystem::Abort(WebTransfer& transfer) {
  if (!transfer.sent || transfer.isDone()) {
    return;
  }
  // The result is set first: during a pump, WriteBody and TrackProgress then see isDone() and tell
  // libcurl to stop.
  transfer.Fail(WebRequestResult::ConnectionError, "Request aborted");
  // libcurl forbids removing a handle from inside its own callbacks; the pump detaches it after.
  if (!state_->pumping) {
    state_->Detach(transfer);
  }
}

void WebRequestSystem::KeepAliveUntilDone(std::shared_ptr<WebRequest> request) {
  state_->keptAlive.push_back(std::move(request));
}

}  // namespace engine
