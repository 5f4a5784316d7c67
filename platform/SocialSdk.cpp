/*
 * Keeps an initialised flag, an activation count and a list of events in one shared state, and
 * logs what happens to them. Init sets the flag from a posted task, and until that has run
 * activations and events are dropped with a log line, not stored for later.
 */
#include "platform/SocialSdk.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace Platform {
namespace {

constexpr const char* kSocialSdkTag = "[SocialSdk] ";

struct SocialSdkState {
  bool initialized = false;
  int activations = 0;
  std::vector<SocialAppEvent> events;
};

SocialSdkState& SharedSocialSdkState() {
  static SocialSdkState state;
  return state;
}

void Note(const std::string& text) { engine::LogSink::Write(engine::LogSeverity::Info, kSocialSdkTag + text); }

}  // namespace

bool SocialSdk::IsInitialized() { return SharedSocialSdkState().initialized; }

void SocialSdk::Init(std::function<void()> onInitialized) {
  MainThreadQueue::Post([onInitialized = std::move(onInitialized)] {
    // Logged for the first start only, while the callback of each Init call still runs.
    if (!SharedSocialSdkState().initialized) Note("initialised");
    // Set before the callback, so a callback that calls ActivateApp or LogAppEvent is already
    // accepted.
    SharedSocialSdkState().initialized = true;
    if (onInitialized) onInitialized();
  });
}

void SocialSdk::ActivateApp() {
  if (!SharedSocialSdkState().initialized) {
    Note("app activation ignored: not initialised");
    return;
  }
  ++SharedSocialSdkState().activations;
  Note("app activated");
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
  if (!SharedSocialSdkState().initialized) {
    Note("app event ignored: not initialised");
    return;
  }
  SharedSocialSdkState().events.push_back({name, valueToSum});
  // std::to_string writes six decimals, so 2.5 is logged as "value 2.500000".
  Note("app event " + name + (valueToSum ? " value " + std::to_string(*valueToSum) : std::string()));
}

int SocialSdk::Activations() { return SharedSocialSdkState().activations; }

const std::vector<SocialAppEvent>& SocialSdk::LoggedEvents() { return SharedSocialSdkState().events; }

void SocialSdk::Reset() { SharedSocialSdkState() = SocialSdkState{}; }

}  // namespace Platform
