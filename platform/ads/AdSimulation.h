#pragma once
// How the desktop stand-ins of the ad networks behave: how long loads take, how often they fill,
// what a failed load says, how long full-screen ads run and whether they can be closed early, and
// the creatives they draw. A data asset ("Data/AdSimulation.json"), so a tester can make the
// networks slow, stingy or generous without a rebuild.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Reflection.h"

namespace Platform {

// One advertisement the simulated networks can serve, in every format.
struct SimulatedCreative {
  OSTRAK_RECORD(SimulatedCreative)

  std::string advertiser;
  std::string headline;
  std::string body;
  std::string socialContext;
  std::string callToAction;
  engine::Color color;  // the creative's main colour: its picture and button are drawn in it
};

class AdSimulation final : public engine::Asset {
  OSTRAK_OBJECT(AdSimulation)

 public:
  static constexpr const char* ASSET_PATH = "Data/AdSimulation.json";

  // The settings of this run: the override when one is set, else the asset, else the defaults
  // below (with the reason logged once).
  static std::shared_ptr<const AdSimulation> Current();
  // Tests run the networks on settings of their own; none goes back to the asset.
  static void Override(std::shared_ptr<const AdSimulation> settings);

  // Seconds from the SDK's start to its "initialised" notification.
  float sdkStartDelay = 0.5f;
  // A load answers after a delay drawn from [loadDelayMin, loadDelayMax] seconds.
  float loadDelayMin = 1.0f;
  float loadDelayMax = 3.0f;
  // Share of loads that bring an ad (0..1); the others fail with one of failureTexts.
  float fillRate = 0.9f;
  std::vector<std::string> failureTexts{"No fill", "Network request timed out", "Internal error"};
  // Share of rewarded videos that fail to play when shown (0..1).
  float playFailureRate = 0.0f;
  // Seconds a loaded interstitial stays usable before the network expires it.
  float interstitialLifetime = 14400.0f;
  // The banner's height as the network reports it, in density-independent pixels.
  int bannerHeight = 50;
  // Seconds a full-screen ad runs; before that its close button shows only when closable early.
  float interstitialLength = 5.0f;
  bool interstitialClosableEarly = false;
  float rewardedLength = 15.0f;
  bool rewardedClosableEarly = true;  // closing early forfeits the reward
  std::string rewardLabel = "coins";
  int rewardAmount = 1;
  std::string rewardPendingText = "Watch to the end to get your reward";
  std::string rewardEarnedText = "Reward earned!";
  // Native ads.
  float nativeLoadDelayMin = 1.0f;
  float nativeLoadDelayMax = 2.0f;
  float nativeFillRate = 0.8f;
  std::string adChoicesLink = "https://optout.aboutads.info/";
  std::vector<SimulatedCreative> creatives{DefaultCreative()};

  void AfterRead() override;

  // What the networks serve when the settings name no creative.
  static SimulatedCreative DefaultCreative();
};

}  // namespace Platform
