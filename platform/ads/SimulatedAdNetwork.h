#pragma once
// The simulated network behind AdMediationSdk: what is loading, loaded and on screen per format,
// the clock that answers loads and ends shown ads, and the screens that draw them. Its work runs
// once per frame from a small component it keeps on a scene object that survives scene loads.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdSimulation.h"

namespace engine {
class SceneObject;
}

namespace Platform {

class SimulatedBannerAd;
class SimulatedFullscreenAd;

class SimulatedAdNetwork {
 public:
  static SimulatedAdNetwork& Instance();

  void Initialize(const std::string& adUnitId);
  bool initialized() const { return initialized_; }
  void RegisterUnits(AdFormat format, const std::vector<std::string>& adUnitIds);
  void Record(AdCall call);
  const std::vector<AdCall>& calls() const { return calls_; }

  void RequestLoad(AdFormat format, const std::string& adUnitId);
  void ShowBanner(const std::string& adUnitId, bool shouldShow);
  void ShowFullscreen(AdFormat format, const std::string& adUnitId);

  void SetScripted(bool scripted) { scripted_ = scripted; }
  bool scripted() const { return scripted_; }
  bool IsLoading(AdFormat format) const { return slot(format).pending.has_value(); }
  bool AnswerLoad(AdFormat format, std::optional<std::string> error);
  bool IsShowing(AdFormat format) const { return slot(format).showing.has_value(); }
  bool CloseShown(AdFormat format, bool watchedToEnd);
  bool FailShown(AdFormat format, const std::string& error);
  bool ExpireInterstitial();
  bool Click(AdFormat format);
  bool bannerVisible() const { return bannerShown_ && slot(AdFormat::Banner).loaded.has_value(); }

  // The per-frame step: answers due loads, expires old interstitials, counts shown ads down.
  void Tick();
  void Reset();

 private:
  struct PendingLoad {
    std::string adUnitId;
    double dueTime = 0;
    std::optional<std::string> failure;  // decided when the request came in
  };
  struct LoadedAd {
    std::string adUnitId;
    double loadedAt = 0;
    std::size_t creative = 0;
  };
  struct ShownAd {
    std::string adUnitId;
    double shownAt = 0;
    float length = 0;
    bool closableEarly = false;
  };
  struct FormatSlot {
    std::set<std::string> units;
    std::optional<PendingLoad> pending;
    std::optional<LoadedAd> loaded;
    std::optional<ShownAd> showing;
  };

  FormatSlot& slot(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
  const FormatSlot& slot(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }
  static double Now();
  void EnsureHost();
  std::optional<std::string> DecideLoad(AdFormat format, const std::string& adUnitId);
  void CompleteLoad(AdFormat format, std::optional<std::string> failure);
  void PostLoadAnswer(AdFormat format, const std::string& adUnitId, const std::optional<std::string>& failure);
  void EndShown(AdFormat format);
  void CoverGame(bool covered);
  void Impression(AdFormat format, const std::string& adUnitId);
  void UpdateBannerScreen();
  void UpdateFullscreenScreen(AdFormat format);
  float ElapsedOf(const ShownAd& shown) const;
  SimulatedCreative CreativeOf(std::size_t index) const;

  std::array<FormatSlot, 3> slots_;
  bool initialized_ = false;
  std::optional<double> initializeAt_;
  std::string initializeUnit_;
  bool scripted_ = false;
  bool gameCovered_ = false;
  float timeScaleBeforeCover_ = 1;
  bool bannerShown_ = true;
  bool bannerImpressionSent_ = false;
  std::vector<AdCall> calls_;
  std::mt19937 random_;
  bool seeded_ = false;
  engine::Ref<engine::SceneObject> host_;
  engine::Ref<SimulatedBannerAd> bannerScreen_;
  engine::Ref<SimulatedFullscreenAd> fullscreenScreen_;
};

}  // namespace Platform
