#pragma once
// Stand-in of the ad-insights SDK: started once with an app key and options, then told the user
// ids. It has no network; it logs (info severity) and remembers for tests.
#include <string>
#include <vector>

namespace Platform {

struct AdInsightsOptions {
  std::string appKey;  // a UUID in its 36-character form
  std::string userId;
  bool testMode = false;
  bool validateVersion = true;
  bool collectAdvertisingId = true;
  bool sendAttributionData = true;
  bool loadConnectorsImmediately = true;
};

class AdInsightsSdk {
 public:
  AdInsightsSdk() = delete;

  // False, with an error logged, when the app key is not a UUID text; the SDK then stays off.
  static bool Initialize(const AdInsightsOptions& options);
  static bool IsInitialized();
  static const AdInsightsOptions& Options();

  static void AddExtraUserId(const std::string& userId);
  static void ChangeUserId(const std::string& userId);
  static const std::vector<std::string>& ExtraUserIds();
  static const std::string& UserId();

  static void Reset();
};

}  // namespace Platform
