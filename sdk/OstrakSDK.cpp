#include "sdk/OstrakSDK.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "platform/MainThreadQueue.h"
#include "platform/NativeLibrary.h"

namespace Ostrak {
namespace {

struct BridgeState {
  std::string lastToastMessage;
  std::unique_ptr<Platform::Toast> toast;
};

BridgeState& SharedBridgeState() {
  static BridgeState state;
  return state;
}

}  // namespace

bool OstrakSDK::IsInternetConnected() {
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

std::string OstrakSDK::GetCountryCode() { return Platform::NativeLibrary::GetCountryCode(); }

bool OstrakSDK::IsAppInstalled(const std::string& bundleID) {
  try {
    return Platform::NativeLibrary::HasLaunchIntent(bundleID);
  } catch (const std::exception& error) {
    engine::LogSink::Write(engine::LogSeverity::Error, std::string("exception") + error.what());
    return false;
  }
}

void OstrakSDK::ShowToast(const std::string& message) {
  SharedBridgeState().lastToastMessage = message;
  // The desktop's interface thread is the main thread: the task runs at the start of the next frame.
  Platform::MainThreadQueue::Post([] {
    engine::LogSink::Write(engine::LogSeverity::Info, "Running on UI thread");
    BridgeState& state = SharedBridgeState();
    if (!state.toast)
      state.toast = Platform::Toast::MakeText(state.lastToastMessage);
    else
      state.toast->SetText(state.lastToastMessage);
    state.toast->Show();
  });
}

const Platform::Toast* OstrakSDK::CurrentToast() { return SharedBridgeState().toast.get(); }

void OstrakSDK::ResetForTests() { SharedBridgeState() = {}; }

}  // namespace Ostrak
