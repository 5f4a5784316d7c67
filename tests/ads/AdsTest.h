#pragma once
// One run of the ad mediation per test: a fresh data folder, the shipped assets, a world whose
// frames pass 1/20 s of game time each, the stand-in SDKs back at a network never started (on
// scripted answers unless a test wants the simulation), and the manager in a boot scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMediation.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdSimulation.h"
#include "support/TempFolder.h"

namespace ads_test {

inline const std::string BANNER_UNIT = "0b6d2a4f9c8e4d17a3f5b2c6e1d09a87";
inline const std::string INTERSTITIAL_UNIT = "5e3c9a1b7d2f4e6a8c0b1d3f5a7e9c2b";
inline const std::string REWARDED_UNIT = "9f8e7d6c5b4a39281706f5e4d3c2b1a0";

class AdsTest : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 20;

  void SetUp() override;
  void TearDown() override;

  // Settings in force for the stand-ins: a start without delay, the rest as shipped.
  Platform::AdSimulation& settings() { return *settings_; }
  // A world in window mode instead of headless (the stand-ins then wait for the close button).
  void UseWindowMode();

  void RunFrames(int count);
  void RunSeconds(double seconds);
  // Real time since the world started (the stand-ins' clock; game time runs alike here).
  double Now() const;

  // The manager, its units set, started and initialised.
  Ostrak::AdMediation& StartAds();
  Ostrak::AdMediation* mediation() const { return mediation_; }

  // Fills the waiting load of a format and lets the notification arrive.
  void Fill(Platform::AdFormat format);
  // Runs until `until` game seconds, failing every load of the format as it comes; returns the
  // times of the requests of that kind.
  std::vector<double> RequestTimesWhileFailing(Platform::AdFormat format, Platform::AdCall::Kind kind, double until);
  static std::vector<double> RequestTimes(Platform::AdCall::Kind kind);
  // Names of the tracking events queued so far.
  static std::vector<std::string> TrackedEvents();

  testing_support::TempFolder data_;
  // Tests of the stand-ins alone run without the manager.
  bool withMediation_ = true;

 private:
  void StartWorld(bool headless);

  std::shared_ptr<Platform::AdSimulation> settings_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::EngineSystem> platformQueue_;
  Ostrak::AdMediation* mediation_ = nullptr;
};

}  // namespace ads_test
