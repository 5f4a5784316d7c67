#pragma once
// Stand-in of the social SDK: initialisation, app activations and app events. It has no network;
// it writes what it is told to the log (info severity) and remembers it for tests.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct SocialAppEvent {
  std::string name;
  std::optional<float> valueToSum;

  bool operator==(const SocialAppEvent&) const = default;
};

class SocialSdk {
 public:
  SocialSdk() = delete;

  static bool IsInitialized();
  // The SDK comes up asynchronously: onInitialized runs on the main thread at a later frame.
  static void Init(std::function<void()> onInitialized);
  static void ActivateApp();
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt);

  static int Activations();
  static const std::vector<SocialAppEvent>& LoggedEvents();
  // Back to an SDK that was never initialised.
  static void Reset();
};

}  // namespace Platform
