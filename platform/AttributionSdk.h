#pragma once
// Stand-in of the install-attribution SDK: one instance per API key, which reports an app open
// when asked to connect. It has no network; it logs (info severity) and counts for tests.
#include <string>

namespace Platform {

class AttributionSdk {
 public:
  static constexpr size_t API_KEY_LENGTH = 32;

  // The instance for apiKey (32 upper-case letters and digits); none, with an error logged, for
  // a key of another shape, as the real SDK refuses to start with one.
  static AttributionSdk* GetInstance(const std::string& apiKey);
  static bool IsValidApiKey(const std::string& apiKey);

  void Connect();
  const std::string& apiKey() const { return apiKey_; }
  int appOpensReported() const { return appOpens_; }

  // Forgets every instance; pointers handed out before are void afterwards.
  static void Reset();

  explicit AttributionSdk(std::string apiKey) : apiKey_(std::move(apiKey)) {}

 private:
  std::string apiKey_;
  int appOpens_ = 0;
};

}  // namespace Platform
