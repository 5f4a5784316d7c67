/*
 * Answers advertising-id requests from two small device files and a scripted in-memory state. A
 * request reads the limit setting, picks the id, creating and storing one if needed, and posts the
 * answer to MainThreadQueue, so the callback does not run inside the request. The id and the
 * setting live in files, while availability and the error text last only as long as the process.
 */
#include "platform/AdvertisingIdService.h"

#include "engine/core/Log.h"
#include "platform/DeviceStorage.h"
#include "platform/MainThreadQueue.h"

namespace Platform {
namespace {

constexpr std::string_view ADVERTISING_ID_FILE = "advertising-id";
constexpr std::string_view LIMIT_SETTING_FILE = "limit-ad-tracking";
constexpr size_t UUID_LENGTH = 36;

struct ServiceState {
  bool available = true;
  std::string answerError;
};

ServiceState& SharedServiceState() {
  static ServiceState state;
  return state;
}

// A failed write is logged and swallowed, so a request still gets its id; an id that was not
// stored is replaced by a new one on the next request.
void Keep(std::string_view file, std::string_view text) {
  try {
    DeviceStorage::Write(file, text);
  } catch (const std::exception& error) {
    engine::LogSink::Write(engine::LogSeverity::Error,
                           std::string("[AdvertisingId] setting not kept: ") + error.what());
  }
}

std::string DeviceAdvertisingId() {
  // Only the length is checked: a stored text of any other size counts as damaged and is replaced.
  if (auto stored = DeviceStorage::Read(ADVERTISING_ID_FILE); stored && stored->size() == UUID_LENGTH) return *stored;
  const std::string id = DeviceStorage::RandomUuid();
  Keep(ADVERTISING_ID_FILE, id);
  return id;
}

}  // namespace

bool AdvertisingIdService::RequestAdvertisingIdentifierAsync(Answer answer) {
  if (!SharedServiceState().available || !answer) return false;
  const bool limited = LimitAdTracking();
  const std::string id = limited ? std::string(LIMITED_ID) : DeviceAdvertisingId();
  // Everything is captured by value at request time, so a setting or error text changed before the
  // queue runs does not alter this answer.
  MainThreadQueue::Post([answer = std::move(answer), id, limited, error = SharedServiceState().answerError] {
    answer(id, !limited, error);
  });
  return true;
}

// A missing or unreadable setting counts as "0", not limited; just the exact text "1" limits
// tracking.
bool AdvertisingIdService::LimitAdTracking() { return DeviceStorage::Read(LIMIT_SETTING_FILE).value_or("0") == "1"; }

void AdvertisingIdService::SetLimitAdTracking(bool limit) { Keep(LIMIT_SETTING_FILE, limit ? "1" : "0"); }

void AdvertisingIdService::SetServiceAvailable(bool available) { SharedServiceState().available = available; }

void AdvertisingIdService::SetAnswerError(std::string errorMessage) {
  SharedServiceState().answerError = std::move(errorMessage);
}

// The id and the limit setting stay on the device; only the scripted state is cleared.
void AdvertisingIdService::Reset() { SharedServiceState() = ServiceState{}; }

}  // namespace Platform
