#pragma once
// Starts the ad-insights SDK and hands it the player's user id, once per run: the first of
// AddExtraUserID and ChangeUserID with a real id takes effect, later calls do nothing.
#include <string>

namespace Ostrak {

class GameInfo;

class AdInsightsWrapper {
 public:
  AdInsightsWrapper() = delete;

  // With the build's app key from gameInfo; the SDK stays off (logged) for a malformed key.
  static void Initialize(const GameInfo& gameInfo);
  static void AddExtraUserID(const std::string& uid);
  static void ChangeUserID(const std::string& uid);

  static bool HadInitUserID() { return hadInitUserID; }
  static void ResetForTests() { hadInitUserID = false; }

 private:
  static inline bool hadInitUserID = false;
};

}  // namespace Ostrak
