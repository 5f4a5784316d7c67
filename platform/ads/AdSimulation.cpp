/*
 * Supplies the settings the simulated ad networks run on and checks those read from the data
 * asset. Current picks the source at each call: the override first, then the asset, then built-in
 * defaults, so callers get a usable object even when the asset cannot be read. AfterRead rejects
 * values the networks could not work with by throwing an error that names the field. Settings
 * given to Override do not pass through AfterRead here, so their maker has to keep the same
 * ranges.
 */
#include "platform/ads/AdSimulation.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"

namespace Platform {
namespace {

std::shared_ptr<const AdSimulation>& OverrideSlot() {
  static std::shared_ptr<const AdSimulation> settings;
  return settings;
}

void RequireShare(float value, const char* member) {
  // Written as a negated range test so that NaN, for which each comparison is false, is rejected
  // too. The same form is used in the checks below.
  if (!(value >= 0.0f && value <= 1.0f)) throw engine::FieldError(member, "must lie between 0 and 1");
}

void RequireNonNegative(float value, const char* member) {
  if (!(value >= 0.0f)) throw engine::FieldError(member, "must not be negative");
}

void RequirePositive(float value, const char* member) {
  if (!(value > 0.0f)) throw engine::FieldError(member, "must be more than 0");
}

}  // namespace

OSTRAK_REGISTER(SimulatedCreative, "Platform.SimulatedCreative") {
  type.Field("advertiser", &SimulatedCreative::advertiser);
  type.Field("headline", &SimulatedCreative::headline);
  type.Field("body", &SimulatedCreative::body);
  type.Field("socialContext", &SimulatedCreative::socialContext);
  type.Field("callToAction", &SimulatedCreative::callToAction);
  type.Field("color", &SimulatedCreative::color);
}

// AfterRead repeats these field names in its errors, so a renamed field has to change in both
// places.
OSTRAK_REGISTER(AdSimulation, "Platform.AdSimulation") {
  type.Base<engine::Asset>();
  type.Field("sdkStartDelay", &AdSimulation::sdkStartDelay);
  type.Field("loadDelayMin", &AdSimulation::loadDelayMin);
  type.Field("loadDelayMax", &AdSimulation::loadDelayMax);
  type.Field("fillRate", &AdSimulation::fillRate);
  type.Field("failureTexts", &AdSimulation::failureTexts);
  type.Field("playFailureRate", &AdSimulation::playFailureRate);
  type.Field("interstitialLifetime", &AdSimulation::interstitialLifetime);
  type.Field("bannerHeight", &AdSimulation::bannerHeight);
  type.Field("interstitialLength", &AdSimulation::interstitialLength);
  type.Field("interstitialClosableEarly", &AdSimulation::interstitialClosableEarly);
  type.Field("rewardedLength", &AdSimulation::rewardedLength);
  type.Field("rewardedClosableEarly", &AdSimulation::rewardedClosableEarly);
  type.Field("rewardLabel", &AdSimulation::rewardLabel);
  type.Field("rewardAmount", &AdSimulation::rewardAmount);
  type.Field("rewardPendingText", &AdSimulation::rewardPendingText);
  type.Field("rewardEarnedText", &AdSimulation::rewardEarnedText);
  type.Field("nativeLoadDelayMin", &AdSimulation::nativeLoadDelayMin);
  type.Field("nativeLoadDelayMax", &AdSimulation::nativeLoadDelayMax);
  type.Field("nativeFillRate", &AdSimulation::nativeFillRate);
  type.Field("adChoicesLink", &AdSimulation::adChoicesLink);
  type.Field("creatives", &AdSimulation::creatives);
}

// The result is shared, so a caller that holds it keeps its settings even if Override replaces
// them later.
std::shared_ptr<const AdSimulation> AdSimulation::Current() {
  if (OverrideSlot()) return OverrideSlot();
  static std::string lastFailure;
  auto loaded = engine::Assets::TryLoad(ASSET_PATH);
  // Two failures end up below: the asset did not load, or it loaded as another type and the cast
  // gave null.
  if (auto settings = loaded ? std::dynamic_pointer_cast<AdSimulation>(*loaded) : nullptr) return settings;
  // Built piece by piece: GCC 12 warns wrongly about the operator+ form inside a conditional.
  std::string error = loaded ? std::string(ASSET_PATH) : loaded.error();
  if (loaded) error += " is no AdSimulation";
  // Compared with the last failure text, so a different problem is logged again while a repeated
  // one stays quiet.
  if (error != lastFailure) {
    // The networks still work on the defaults; say so once, not at every request.
    engine::LogSink::Write(engine::LogSeverity::Error, "[AdSimulation] " + error + "; using the default settings");
    lastFailure = error;
  }
  static const auto defaults = std::make_shared<const AdSimulation>();
  return defaults;
}

// A null pointer empties the slot, and Current then goes back to the asset.
void AdSimulation::Override(std::shared_ptr<const AdSimulation> settings) { OverrideSlot() = std::move(settings); }

void AdSimulation::AfterRead() {
  RequireNonNegative(sdkStartDelay, "sdkStartDelay");
  RequireNonNegative(loadDelayMin, "loadDelayMin");
  // The two limits feed a uniform distribution, which needs its minimum not to exceed its maximum.
  // Equal limits are accepted: 2 and 2 give a fixed delay of 2 seconds.
  if (!(loadDelayMax >= loadDelayMin)) throw engine::FieldError("loadDelayMax", "must not be below loadDelayMin");
  RequireNonNegative(nativeLoadDelayMin, "nativeLoadDelayMin");
  if (!(nativeLoadDelayMax >= nativeLoadDelayMin))
    throw engine::FieldError("nativeLoadDelayMax", "must not be below nativeLoadDelayMin");
  RequireShare(fillRate, "fillRate");
  RequireShare(playFailureRate, "playFailureRate");
  RequireShare(nativeFillRate, "nativeFillRate");
  // Zero is refused here, unlike for the delays, because an ad with no lifetime would expire at
  // the first check after loading.
  RequirePositive(interstitialLifetime, "interstitialLifetime");
  RequirePositive(interstitialLength, "interstitialLength");
  RequirePositive(rewardedLength, "rewardedLength");
  if (bannerHeight <= 0) throw engine::FieldError("bannerHeight", "must be more than 0");
  // A failed load must say why, and a filled one must have something to show.
  if (failureTexts.empty()) throw engine::FieldError("failureTexts", "needs at least one text");
  if (creatives.empty()) throw engine::FieldError("creatives", "needs at least one creative");
}

// Also the single entry in the default creatives list, so default settings meet the rule that at
// least one creative exists.
SimulatedCreative AdSimulation::DefaultCreative() {
  return {"Ostrak Games",
          "Stack Tower",
          "Stack the blocks as high as you can!",
          "Played by 2 million people",
          "Install",
          {0.26f, 0.55f, 0.96f, 1.0f}};
}

}  // namespace Platform
