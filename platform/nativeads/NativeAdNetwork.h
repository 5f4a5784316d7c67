#pragma once
// The simulated network behind NativeAd: it answers loads after their delay and watches shown ads
// for their impression, once per frame. Tests switch it to scripted answers: loads then wait for
// AnswerLoad.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class NativeAd;

class NativeAdNetwork {
 public:
  NativeAdNetwork() = delete;

  static void SetScripted(bool scripted);
  // Loads asked for since the last reset, and those still waiting for their answer.
  static std::size_t LoadRequests();
  static std::size_t PendingLoads();
  // Answers the oldest waiting load: filled, or failed with error. False when none waits.
  static bool AnswerLoad(std::optional<std::string> error = std::nullopt);
  // Ads made and not yet disposed of.
  static std::size_t LiveAds();
  static void Reset();

  // --- used by NativeAd ---
  static void AdCreated();
  static void AdReleased();
  static void RequestLoad(const std::shared_ptr<NativeAd>& ad);
  // Checks the ad's impression every frame while it lives.
  static void WatchImpression(const std::shared_ptr<NativeAd>& ad);
};

}  // namespace Platform
