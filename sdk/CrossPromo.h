#pragma once
// Promotes the maker's other games inside this one. The list comes from the backend (or, without
// a usable answer, the last good one kept under "promo_save_v2"), games already on the device are
// left out, each picture is downloaded into "CrossPromoData", and the promotion buttons of the
// views show one promotion after the other, animating each picture as a sheet of frames. With no
// promotion to show a button takes a native ad, and failing that the promotion packaged with the
// game. Taps open the store page; impressions and taps are tracked and reported to the backend's
// links. A persistent singleton of the boot scene.
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/CrossPromoData.h"
#include "sdk/SingletonPersistent.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

namespace Platform {
class NativeAd;
}

namespace Ostrak {

class CrossPromoButton;
class GameInfo;

class CrossPromo : public SingletonPersistent<CrossPromo> {
  OSTRAK_OBJECT(CrossPromo)

 public:
  static constexpr const char* PROMO_API = "player/promo/fetch/v2";
  static constexpr const char* PROMO_DIR = "CrossPromoData";
  static constexpr const char* PROMO_DATA_NAME = "data";
  static constexpr const char* PROMO_DATA_EXT = ".bin";
  static constexpr const char* PROMO_SAVE = "promo_save_v2";
  static constexpr const char* DEFAULT_DATA_PATH = "cp_def.bin";
  static constexpr const char* DEFAULT_IMAGE_PATH = "cp_def_img.bin";
  static constexpr std::size_t NUM_NATIVE_AD_CACHE = 5;
  static constexpr float NATIVE_AD_REQUEST_DELAY_TIME = 5.0f;
  static constexpr const char* TAG = "[CrossPromo]";
  // Parse failures of answers are logged under the tag of the promotion format.
  static constexpr const char* PARSE_TAG = "[CROSSPROMOTE]";
  static constexpr int DEFAULT_INDEX = -1;
  static constexpr int NATIVE_AD_INDEX = -2;

  // --- settings of the build, set in the boot scene ---
  // Two 15-digit numbers joined by "_".
  std::string nativeAdPlacementId;
  // The object native ads are registered with: the view stack's (this object when unset).
  engine::Ref<engine::SceneObject> nativeAdHost;

  // From the configuration (GameConfig.showCrossPromote).
  bool isEnableCP = false;
  bool IsEnableCP() const { return isEnableCP; }

  void OnDestroy() override;
  void Update() override;

  // Frame routine: loads the promotion packaged with the game.
  engine::Routine LoadDefaultData();
  // Starts fetching the promotions unless a fetch runs.
  void CheckCrossPromoLink(std::shared_ptr<const GameInfo> gameInfo);
  bool IsCheckingCrossPromoLink() const;
  // Fills one button with the next promotion that has a picture, else a native ad (when allowed
  // and no other button shows one), else the packaged promotion; hides it when there is none.
  void UpdateButton(CrossPromoButton* button, bool allowNativeAds = true);
  // Takes the native ad off the button that shows it.
  void ClearActiveNativeAd();
  // Tap tracking, then the promoted game's store page.
  void OnCrossPromoTap(int index);
  // The data of an entry (DEFAULT_INDEX: the packaged promotion); an index beyond the list is
  // clamped into it; an empty list gives none, "" and (0, 0).
  std::shared_ptr<engine::Texture2D> GetTexture(int index) const;
  std::string GetGameName(int index) const;
  glm::vec2 GetGridSize(int index) const;
  bool HasDefaultCrossPromo() const;

  // Native ads are asked for only once the boot sequence has started the ad networks.
  void OnAdNetworksSetUp() { hasSetupAdNetworks = true; }

  // --- used by the buttons ---
  CrossPromoButton* NativeAdButton() const { return nativeAdButton.get(); }
  // The button no longer shows the native ad.
  void ReleaseNativeAdButton(const CrossPromoButton* button);

  // --- state, as the views and tests see it ---
  const std::vector<CrossPromoData>& Entries() const { return cpData; }
  const CrossPromoData& DefaultData() const { return defaultData; }
  const std::vector<std::shared_ptr<NativeAdItem>>& NativeAdItems() const { return nativeAdItems; }
  bool IsRequestingNativeAd() const { return isRequestingNativeAd; }
  int CrossPromoIndex() const { return crossPromoIndex; }
  // persistent-folder/CrossPromoData/data[i].bin: the only names promotion pictures are kept under.
  static std::filesystem::path PictureFile(int index);

 private:
  engine::Routine CheckingCrossPromoURL(std::shared_ptr<const GameInfo> gameInfo);
  std::optional<std::vector<CrossPromoResponse>> ParseAnswer(const std::string& text) const;
  engine::Routine DownloadingPromoAsset(std::string URL, int index);
  void PreloadingImage(int index = 0);
  void DisposeEntries();

  const CrossPromoData* EntryFor(int index) const;
  int ClampIndex(int index) const;
  void SendImpressionEvent(int index);
  void SendClickEvent(int index);
  // Tells one of the backend's tracking links, without waiting for or reading the answer.
  void Notify(const std::string& link) const;

  void UpdateNativeAds();
  void RequestNativeAd();
  void OnNativeAdLoaded(const std::shared_ptr<Platform::NativeAd>& ad);

  std::vector<std::shared_ptr<NativeAdItem>> nativeAdItems;
  bool isRequestingNativeAd = false;
  std::shared_ptr<Platform::NativeAd> requestedNativeAd;  // the one loading, kept alive until it answers
  float lastFinishRequestingNativeAdTime = 0;
  engine::Ref<CrossPromoButton> nativeAdButton;
  std::optional<std::vector<CrossPromoResponse>> cpResponses;
  std::vector<CrossPromoData> cpData;
  int crossPromoIndex = 0;
  int lastPromoIndex = -1;
  engine::RoutineHandle checkingRoutine;
  CrossPromoData defaultData;
  bool hasSetupAdNetworks = false;
};

}  // namespace Ostrak
