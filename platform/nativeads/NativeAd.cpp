/*
 * Carries one native ad from its load request to its texts, pictures, impression and clicks.
 * LoadAd hands the ad to NativeAdNetwork, which later calls CompleteLoad, and the game's callbacks
 * are then run through Deliver on the main-thread queue. Pictures may arrive before or after the
 * game registers its views, so ShowPictures runs at both points. The ad must be owned by a
 * shared_ptr, because loading and registering call shared_from_this.
 */
#include "platform/nativeads/NativeAd.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/CreativeArt.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "platform/nativeads/NativeAdTapArea.h"

namespace Platform {
namespace {

constexpr int MEDIA_WIDTH = 320;
constexpr int MEDIA_HEIGHT = 180;
constexpr float MEDIA_CORNER = 12;
constexpr int ICON_SIZE = 96;

void Log(const std::string& message) { engine::LogSink::Write(engine::LogSeverity::Info, "[NativeAdSdk] " + message); }

void ShowIn(engine::SceneObject* view, const std::shared_ptr<engine::Texture2D>& picture) {
  // Without a picture the view is left as it is; ShowPictures comes back once the media has
  // arrived.
  if (!view || !picture) return;
  auto* image = view->GetComponent<engine::RawImage>();
  if (!image) image = view->AddComponent<engine::RawImage>();
  image->SetTexture(picture);
}

void MakeTappable(engine::SceneObject* view, const std::weak_ptr<NativeAd>& ad) {
  if (!view) return;
  auto* area = view->GetComponent<NativeAdTapArea>();
  if (!area) area = view->AddComponent<NativeAdTapArea>();
  area->SetAd(ad);
}

// The tap area stays on the view without an ad, and MakeTappable reuses it.
void MakeUntappable(engine::SceneObject* view) {
  if (!view) return;
  if (auto* area = view->GetComponent<NativeAdTapArea>()) area->SetAd({});
}

}  // namespace

NativeAd::NativeAd(std::string placementId) : placementId_(std::move(placementId)) { NativeAdNetwork::AdCreated(); }

NativeAd::~NativeAd() {
  // Dispose has already lowered the live count, so each ad is released exactly once.
  if (!disposed_) NativeAdNetwork::AdReleased();
}

void NativeAd::RegisterGameObject(engine::SceneObject* host) {
  host_ = host;
  hasHost_ = host != nullptr;
}

// host_ is empty both when no host was registered and when the host is gone; hasHost_ tells the
// two apart. An ad without a host still gets its notifications.
bool NativeAd::HostGone() const { return hasHost_ && !host_; }

void NativeAd::LoadAd() {
  if (disposed_ || loadRequested_) return;
  loadRequested_ = true;
  Log("loading an ad for placement " + placementId_);
  NativeAdNetwork::RequestLoad(shared_from_this());
}

bool NativeAd::IsValid() const { return loaded_ && !disposed_; }

void NativeAd::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  ReleaseViews();
  NativeAdNetwork::AdReleased();
}

void NativeAd::Deliver(std::function<void(NativeAd&)> notification) {
  // The weak pointer keeps a queued notification from prolonging the ad's life. Disposal and the
  // host are checked when the notification runs, so a game that disposes of the ad in
  // NativeAdDidLoad no longer gets NativeAdDidDownloadMedia.
  MainThreadQueue::Post([weak = weak_from_this(), notification = std::move(notification)] {
    const auto ad = weak.lock();
    if (ad && !ad->disposed_ && !ad->HostGone()) notification(*ad);
  });
}

void NativeAd::CompleteLoad(const std::optional<std::string>& failure, const SimulatedCreative* creative) {
  if (disposed_) return;
  // A missing creative counts as a failure too, with "No fill" as its text.
  if (failure || !creative) {
    const std::string error = failure.value_or("No fill");
    Log("placement " + placementId_ + " failed: " + error);
    Deliver([error](NativeAd& ad) {
      if (ad.NativeAdDidFailWithError) ad.NativeAdDidFailWithError(error);
    });
    return;
  }
  const auto settings = AdSimulation::Current();
  loaded_ = true;
  advertiserName_ = creative->advertiser;
  socialContext_ = creative->socialContext;
  body_ = creative->body;
  sponsored_ = "Sponsored";
  callToAction_ = creative->callToAction;
  adChoicesText_ = "AdChoices";
  adChoicesLink_ = settings->adChoicesLink;
  // Copied because the creative is only borrowed for this call, while the picture step below runs
  // later.
  const engine::Color color = creative->color;
  Log("placement " + placementId_ + " loaded: " + advertiserName_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdDidLoad) ad.NativeAdDidLoad();
  });
  // The pictures come down after the texts, as a real network's media cache fills.
  Deliver([color](NativeAd& ad) {
    ad.media_ = CreativeArt::Poster(color, MEDIA_WIDTH, MEDIA_HEIGHT, MEDIA_CORNER);
    ad.icon_ = CreativeArt::Icon(color, ICON_SIZE);
    ad.ShowPictures();
    if (ad.NativeAdDidDownloadMedia) ad.NativeAdDidDownloadMedia();
  });
}

void NativeAd::RegisterGameObjectsForInteraction(engine::SceneObject* mediaView, engine::SceneObject* iconView,
                                                 engine::Button* callToActionButton, const engine::Camera* camera) {
  if (disposed_) return;
  // Detaches the earlier views first; otherwise the old button would go on reporting clicks, and
  // registering the same button again would count each press twice.
  ReleaseViews();
  mediaView_ = mediaView;
  iconView_ = iconView;
  callToActionButton_ = callToActionButton;
  camera_ = camera;
  MakeTappable(mediaView, weak_from_this());
  MakeTappable(iconView, weak_from_this());
  if (callToActionButton) {
    // Holds the ad weakly, so a button that outlives the ad does nothing when pressed.
    callToActionListener_ = callToActionButton->onClick().AddListener([weak = weak_from_this()] {
      if (const auto ad = weak.lock()) ad->ReportClick();
    });
  }
  ShowPictures();
  // The network now calls CheckImpression on its steps until the impression is logged or the ad is
  // gone.
  NativeAdNetwork::WatchImpression(shared_from_this());
}

void NativeAd::ShowPictures() {
  ShowIn(mediaView_.get(), media_);
  ShowIn(iconView_.get(), icon_);
}

// Ends the taps but leaves the pictures on the views. On the first registration there is nothing
// to detach and the null checks let it pass.
void NativeAd::ReleaseViews() {
  MakeUntappable(mediaView_.get());
  MakeUntappable(iconView_.get());
  if (callToActionButton_) callToActionButton_->onClick().RemoveListener(callToActionListener_);
  mediaView_ = nullptr;
  iconView_ = nullptr;
  callToActionButton_ = nullptr;
  callToActionListener_ = {};
}

void NativeAd::CheckImpression() {
  // Called repeatedly, but logs at most one impression per ad. The media view counts as on screen
  // when it is active in the hierarchy.
  if (impressionLogged_ || !IsValid() || !mediaView_ || !mediaView_->activeInHierarchy()) return;
  impressionLogged_ = true;
  Log("impression for placement " + placementId_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdWillLogImpression) ad.NativeAdWillLogImpression();
  });
}

void NativeAd::ReportClick() {
  // Taps before the load has finished or after Dispose are dropped; unlike the impression, each
  // later one counts.
  if (!IsValid()) return;
  Log("click on placement " + placementId_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdDidClick) ad.NativeAdDidClick();
  });
}

}  // namespace Platform
