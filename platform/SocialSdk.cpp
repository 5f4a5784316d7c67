/*
 * Keeps the initialised flag, an activation count and the list of events in one static state. Init
 * completes through MainThreadQueue, and until that task has run, activations and events are
 * logged as ignored and dropped, not held back for later.
 */
#include "platform/SocialSdk.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace Platform {
namespace {

constexpr const char* TAG = "[SocialSdk] ";

struct SdkState {
  bool initialized = false;
  int activations = 0;
  std::vector<SocialAppEvent> events;
};

SdkState& State() {
  static SdkState state;
  return state;
}

void Note(const std::string& text) { engine::LogSink::Write(engine::LogSeverity::Info, TAG + text); }

}  // namespace

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::Init(std::function<void()> onInitialized) {
  MainThreadQueue::Post([onInitialized = std::move(onInitialized)] {
    // A second Init still gets its callback, but the log line appears only once.
    if (!State().initialized) Note("initialised");
    // Set before the callback, so that the callback can already activate the app or log events.
    State().initialized = true;
    if (onInitialized) onInitialized();
  });
}

void SocialSdk::ActivateApp() {
  if (!State().initialized) {
    Note("app activation ignored: not initialised");
    return;
  }
  ++State().activations;
  Note("app activated");
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
  if (!State().initialized) {
    Note("app event ignored: not initialised");
    return;
  }
  State().events.push_back({name, valueToSum});
  // std::to_string prints six decimals: a value of 1.5 reads "value 1.500000".
  Note("app event " + name + (valueToSum ? " value " + std::to_string(*valueToSum) : std::string()));
}

int SocialSdk::Activations() { return State().activations; }

const std::vector<SocialAppEvent>& SocialSdk::LoggedEvents() { return State().events; }

void SocialSdk::Reset() { State() = SdkState{}; }

}  // namespace Platform
