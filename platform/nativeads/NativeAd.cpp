#include "platform/nativeads/NativeAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/AdSimulation.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "platform/nativeads/NativeAdTapArea.h"

namespace Platform {
namespace {

constexpr int MEDIA_WIDTH = 320;
constexpr int MEDIA_HEIGHT = 180;
constexpr int ICON_SIZE = 96;

void Log(const std::string& message) { engine::LogSink::Write(engine::LogSeverity::Info, "[NativeAdSdk] " + message); }

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The creative's colour as a lit poster: a diagonal gradient with a soft round highlight.
std::shared_ptr<engine::Texture2D> DrawMedia(const engine::Color& color) {
  auto texture = std::make_shared<engine::Texture2D>(MEDIA_WIDTH, MEDIA_HEIGHT);
  const engine::Color dark = Mix(color, engine::Color::Black(), 0.45f);
  const engine::Color light = Mix(color, engine::Color::White(), 0.55f);
  for (int y = 0; y < MEDIA_HEIGHT; ++y) {
    for (int x = 0; x < MEDIA_WIDTH; ++x) {
      const float u = static_cast<float>(x) / MEDIA_WIDTH, v = static_cast<float>(y) / MEDIA_HEIGHT;
      engine::Color pixel = Mix(dark, color, std::clamp(0.5f * (u + v), 0.0f, 1.0f));
      const float dx = u - 0.7f, dy = (v - 0.6f) * MEDIA_HEIGHT / MEDIA_WIDTH;
      const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / 0.28f, 0.0f, 1.0f);
      texture->SetPixel(x, y, Mix(pixel, light, glow * glow));
    }
  }
  texture->Apply();
  return texture;
}

// A filled circle in the creative's colour on a transparent square, edges smoothed.
std::shared_ptr<engine::Texture2D> DrawIcon(const engine::Color& color) {
  auto texture = std::make_shared<engine::Texture2D>(ICON_SIZE, ICON_SIZE);
  const float radius = ICON_SIZE * 0.46f, centre = ICON_SIZE * 0.5f;
  for (int y = 0; y < ICON_SIZE; ++y) {
    for (int x = 0; x < ICON_SIZE; ++x) {
      const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
      const engine::Color shade = Mix(color, engine::Color::White(), std::clamp((y - centre) / radius, 0.0f, 1.0f) * 0.4f);
      texture->SetPixel(x, y, shade.WithAlpha(coverage));
    }
  }
  texture->Apply();
  return texture;
}

void ShowIn(engine::SceneObject* view, const std::shared_ptr<engine::Texture2D>& picture) {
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

void MakeUntappable(engine::SceneObject* view) {
  if (!view) return;
  if (auto* area = view->GetComponent<NativeAdTapArea>()) area->SetAd({});
}

}  // namespace

NativeAd::NativeAd(std::string placementId) : placementId_(std::move(placementId)) { NativeAdNetwork::AdCreated(); }

NativeAd::~NativeAd() {
  if (!disposed_) NativeAdNetwork::AdReleased();
}

void NativeAd::RegisterGameObject(engine::SceneObject* host) {
  host_ = host;
  hasHost_ = host != nullptr;
}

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
  MainThreadQueue::Post([weak = weak_from_this(), notification = std::move(notification)] {
    const auto ad = weak.lock();
    if (ad && !ad->disposed_ && !ad->HostGone()) notification(*ad);
  });
}

void NativeAd::CompleteLoad(const std::optional<std::string>& failure, const SimulatedCreative* creative) {
  if (disposed_) return;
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
  const engine::Color color = creative->color;
  Log("placement " + placementId_ + " loaded: " + advertiserName_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdDidLoad) ad.NativeAdDidLoad();
  });
  // The pictures come down after the texts, as a real network's media cache fills.
  Deliver([color](NativeAd& ad) {
    ad.media_ = DrawMedia(color);
    ad.icon_ = DrawIcon(color);
    ad.ShowPictures();
    if (ad.NativeAdDidDownloadMedia) ad.NativeAdDidDownloadMedia();
  });
}

void NativeAd::RegisterGameObjectsForInteraction(engine::SceneObject* mediaView, engine::SceneObject* iconView,
                                                 engine::Button* callToActionButton, const engine::Camera* camera) {
  if (disposed_) return;
  ReleaseViews();
  mediaView_ = mediaView;
  iconView_ = iconView;
  callToActionButton_ = callToActionButton;
  camera_ = camera;
  MakeTappable(mediaView, weak_from_this());
  MakeTappable(iconView, weak_from_this());
  if (callToActionButton) {
    callToActionListener_ = callToActionButton->onClick().AddListener([weak = weak_from_this()] {
      if (const auto ad = weak.lock()) ad->ReportClick();
    });
  }
  ShowPictures();
  NativeAdNetwork::WatchImpression(shared_from_this());
}

void NativeAd::ShowPictures() {
  ShowIn(mediaView_.get(), media_);
  ShowIn(iconView_.get(), icon_);
}

void NativeAd::ReleaseViews() {
  MakeUntappable(mediaView_.get());
  MakeUntappable(iconView_.get());
  if (callToActionButton_) callToActionButton_->onClick().RemoveListener(callToActionListener_);
  mediaView_ = nullptr;
  iconView_ = nullptr;
  callToActionButton_ = nullptr;
  callToActionListener_ = 0;
}

void NativeAd::CheckImpression() {
  if (impressionLogged_ || !IsValid() || !mediaView_ || !mediaView_->activeInHierarchy()) return;
  impressionLogged_ = true;
  Log("impression for placement " + placementId_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdWillLogImpression) ad.NativeAdWillLogImpression();
  });
}

void NativeAd::ReportClick() {
  if (!IsValid()) return;
  Log("click on placement " + placementId_);
  Deliver([](NativeAd& ad) {
    if (ad.NativeAdDidClick) ad.NativeAdDidClick();
  });
}

}  // namespace Platform
