// The native ads of CrossPromo: while the backend offers no promotion, up to NUM_NATIVE_AD_CACHE
// native ads are kept ready, one request at a time, NATIVE_AD_REQUEST_DELAY_TIME seconds apart.
#include "engine/core/Time.h"
#include "platform/nativeads/NativeAd.h"
#include "sdk/CrossPromo.h"
#include "sdk/Logger.h"

namespace Ostrak {

void CrossPromo::Update() { UpdateNativeAds(); }

void CrossPromo::UpdateNativeAds() {
  if (!hasSetupAdNetworks || !cpData.empty()) return;
  std::erase_if(nativeAdItems, [](const std::shared_ptr<NativeAdItem>& item) {
    if (item->status != NativeAdItem::DONE) return false;
    if (item->ad) item->ad->Dispose();
    return true;
  });
  if (nativeAdItems.size() < NUM_NATIVE_AD_CACHE && !isRequestingNativeAd &&
      engine::Time::realtimeSinceStartup() - lastFinishRequestingNativeAdTime > NATIVE_AD_REQUEST_DELAY_TIME)
    RequestNativeAd();
}

void CrossPromo::RequestNativeAd() {
  auto ad = std::make_shared<::Platform::NativeAd>(nativeAdPlacementId);
  ad->RegisterGameObject(nativeAdHost ? nativeAdHost.get() : &sceneObject());
  const engine::Ref<CrossPromo> self(this);
  const std::weak_ptr<::Platform::NativeAd> weak = ad;
  ad->NativeAdDidLoad = [self, weak] {
    if (const auto loaded = weak.lock(); self && loaded) self->OnNativeAdLoaded(loaded);
  };
  ad->NativeAdDidDownloadMedia = [] { Logger::Info("Native ad media downloaded", TAG); };
  // The request stays marked as in flight: after a failure no more native ads are asked for in
  // this run, so a network without fill is not asked again and again.
  ad->NativeAdDidFailWithError = [](const std::string& error) {
    Logger::Error("Native ad failed to load with error: " + error, TAG);
  };
  ad->NativeAdWillLogImpression = [] { Logger::Info("Native ad logged impression", TAG); };
  ad->NativeAdDidClick = [] { Logger::Info("Native ad clicked", TAG); };
  isRequestingNativeAd = true;
  requestedNativeAd = ad;
  ad->LoadAd();
}

void CrossPromo::OnNativeAdLoaded(const std::shared_ptr<::Platform::NativeAd>& ad) {
  const bool valid = ad->IsValid();
  Logger::Info(std::string("Native ad loaded, valid: ") + (valid ? "true" : "false"), TAG);
  if (valid) {
    auto item = std::make_shared<NativeAdItem>();
    item->ad = ad;
    nativeAdItems.push_back(std::move(item));
  } else {
    ad->Dispose();
  }
  if (requestedNativeAd == ad) requestedNativeAd = nullptr;
  isRequestingNativeAd = false;
  lastFinishRequestingNativeAdTime = engine::Time::realtimeSinceStartup();
}

}  // namespace Ostrak
