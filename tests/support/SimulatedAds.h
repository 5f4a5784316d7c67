#pragma once
// The ad mediation as the boot starts it, over the simulated ad network with no start-up delay:
// one unit each for the banner, interstitials and rewarded videos.
#include "ads/AdMediation.h"
#include "support/LevelHarness.h"

namespace testing_support {

// Runs frames until the mediation reports itself initialised (a failed test says it never did).
Ostrak::AdMediation& StartSimulatedAds(LevelHarness& harness);

}  // namespace testing_support
