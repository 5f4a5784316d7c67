/*
 * Brings up the ad mediation on simulated settings and hands back the running component.
 */
#include "support/SimulatedAds.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "platform/ads/AdSimulation.h"

namespace testing_support {

Ostrak::AdMediation& StartSimulatedAds(LevelHarness& harness) {
  auto settings = std::make_shared<Platform::AdSimulation>();
  settings->sdkStartDelay = 0;
  // The override is in place before the component exists and starts, so the start-up already sees
  // the zero delay.
  Platform::AdSimulation::Override(settings);
  auto* ads = engine::SceneObject::Create("AdMediation")->AddComponent<Ostrak::AdMediation>();
  ads->bannerAdUnits = {"0b6d2a4f9c8e4d17a3f5b2c6e1d09a87"};
  ads->interstitialAdUnits = {"5e3c9a1b7d2f4e6a8c0b1d3f5a7e9c2b"};
  ads->rewardedVideoAdUnits = {"9f8e7d6c5b4a39281706f5e4d3c2b1a0"};
  ads->StartSdk();
  // EXPECT, because ASSERT needs a void function; the component is returned even after a failure.
  EXPECT_TRUE(harness.RunUntil([ads] { return ads->IsInitialized(); }, 30)) << "the ad SDK never started";
  return *ads;
}

}  // namespace testing_support
