#pragma once
// Stand-in of the native-ad SDK's ad object: made for a placement, it loads asynchronously (delay,
// fill and failure texts from the AdSimulation settings), then offers the texts and pictures of one
// advertisement for the game to lay out in its own views. Views registered for interaction turn
// taps into clicks, and the impression is counted once they are on screen. Notifications reach the
// game on the main thread at the start of a later frame, and stop once the ad is disposed of or
// the scene object it was registered with is gone.
//
// Tests script the answers to loads through NativeAdNetwork.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Camera;
class SceneObject;
class Texture2D;
}  // namespace engine

namespace Platform {

struct SimulatedCreative;

class NativeAd : public std::enable_shared_from_this<NativeAd> {
 public:
  explicit NativeAd(std::string placementId);
  ~NativeAd();
  NativeAd(const NativeAd&) = delete;
  NativeAd& operator=(const NativeAd&) = delete;

  const std::string& placementId() const { return placementId_; }
  // The scene object the ad lives with; its notifications stop once that object is gone.
  void RegisterGameObject(engine::SceneObject* host);

  std::function<void()> NativeAdDidLoad;
  std::function<void()> NativeAdDidDownloadMedia;
  std::function<void(const std::string& error)> NativeAdDidFailWithError;
  std::function<void()> NativeAdWillLogImpression;
  std::function<void()> NativeAdDidClick;

  // One load per ad; later calls are ignored.
  void LoadAd();
  // Loaded and not disposed of.
  bool IsValid() const;
  bool IsDisposed() const { return disposed_; }
  // Releases the ad: no more notifications, views no longer clickable.
  void Dispose();

  // The advertisement; empty until loaded.
  const std::string& AdvertiserName() const { return advertiserName_; }
  const std::string& SocialContext() const { return socialContext_; }
  const std::string& Body() const { return body_; }
  const std::string& SponsoredTranslation() const { return sponsored_; }
  const std::string& CallToAction() const { return callToAction_; }
  const std::string& AdChoicesText() const { return adChoicesText_; }
  const std::string& AdChoicesLinkURL() const { return adChoicesLink_; }
  // None until the media has downloaded.
  const std::shared_ptr<engine::Texture2D>& MediaTexture() const { return media_; }
  const std::shared_ptr<engine::Texture2D>& IconTexture() const { return icon_; }

  // Shows the media and the icon in those views, makes taps on them and on the button clicks on
  // the ad, and counts the impression once the media view is on screen. camera is the one the
  // views are seen through (none for an overlay canvas). A later call replaces the views.
  void RegisterGameObjectsForInteraction(engine::SceneObject* mediaView, engine::SceneObject* iconView,
                                         engine::Button* callToActionButton, const engine::Camera* camera);
  const engine::SceneObject* registeredMediaView() const { return mediaView_.get(); }
  const engine::Camera* registeredCamera() const { return camera_.get(); }
  bool impressionLogged() const { return impressionLogged_; }

  // --- driven by the simulated network ---
  void Deliver(std::function<void(NativeAd&)> notification);
  void CompleteLoad(const std::optional<std::string>& failure, const SimulatedCreative* creative);
  void CheckImpression();
  void ReportClick();

 private:
  void ShowPictures();
  void ReleaseViews();
  bool HostGone() const;

  std::string placementId_;
  engine::Ref<engine::SceneObject> host_;
  bool hasHost_ = false;
  bool loadRequested_ = false;
  bool loaded_ = false;
  bool disposed_ = false;
  bool impressionLogged_ = false;
  std::string advertiserName_, socialContext_, body_, sponsored_, callToAction_, adChoicesText_, adChoicesLink_;
  std::shared_ptr<engine::Texture2D> media_, icon_;
  engine::Ref<engine::SceneObject> mediaView_, iconView_;
  engine::Ref<engine::Button> callToActionButton_;
  engine::ListenerToken callToActionListener_;
  engine::Ref<const engine::Camera> camera_;
};

}  // namespace Platform
