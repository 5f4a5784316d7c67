/*
 * Fetches a list of promotions, stores their pictures on disk and hands them out to buttons in
 * rotation. CheckCrossPromoLink starts one routine that posts the request, falls back to the last
 * saved answer, rebuilds the entries and downloads their pictures one by one. UpdateButton then
 * decodes pictures as they are needed and picks what a button shows. An entry's position ties
 * everything together: it names the picture file, identifies the content of a button and comes
 * back with a tap. Negative positions stand for the packaged promotion and for native ads.
 */
#include "sdk/CrossPromo.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/TypeRegistration.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "platform/DeviceFacts.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/NativeAd.h"
#include "sdk/CrossPromoButton.h"
#include "sdk/CrossPromoDownloadHandler.h"
#include "sdk/CrossPromoPicture.h"
#include "sdk/CrossPromoStoreLink.h"
#include "sdk/DeviceInfo.h"
#include "sdk/EventsDef.h"
#include "sdk/GameInfo.h"
#include "sdk/JsonHelper.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/OstrakSDK.h"
#include "sdk/TrackingManager.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

// A picture that takes longer than this is given up, so one stalled address cannot hold the
// fetch (and every later one of the run) for good.
constexpr int DOWNLOAD_TIMEOUT = 30;

bool IsWebAddress(const std::string& address) {
  return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

// The error code overload keeps a file that is missing or locked from throwing; the outcome is
// ignored on purpose of cleanup only.
void Forget(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
}

}  // namespace

OSTRAK_REGISTER(CrossPromo, "Ostrak.CrossPromo") {
  type.Base<SingletonPersistent<CrossPromo>>();
  type.Field("nativeAdPlacementId", &CrossPromo::nativeAdPlacementId);
  type.Field("nativeAdHost", &CrossPromo::nativeAdHost);
}

// The first entry has no number in its name: index 0 gives "data.bin" and index 3 gives
// "data3.bin". A new list reuses the same names, so files are overwritten rather than piling up.
std::filesystem::path CrossPromo::PictureFile(int index) {
  const std::string name = PROMO_DATA_NAME + (index > 0 ? std::to_string(index) : std::string()) + PROMO_DATA_EXT;
  return engine::Application::persistentDataPath() / PROMO_DIR / name;
}

void CrossPromo::OnDestroy() {
  // Items are shared with buttons, which may outlive this object, so the ads are disposed of
  // explicitly instead of waiting for the last holder to let go.
  for (const auto& item : nativeAdItems)
    if (item->ad) item->ad->Dispose();
  nativeAdItems.clear();
  if (requestedNativeAd) requestedNativeAd->Dispose();
  requestedNativeAd = nullptr;
  DisposeEntries();
}

// --- the packaged promotion ---

engine::Routine CrossPromo::LoadDefaultData() {
  std::string text;
  co_await Utils::GetStreamingAssetText(DEFAULT_DATA_PATH, [&text](const std::string& read) { text = read; });
  if (!text.empty()) {
    CrossPromoResponse response;
    if (const engine::Status read = engine::FromJsonText(text, response); !read)
      Logger::Error(std::string(DEFAULT_DATA_PATH) + ": " + read.error(), TAG);
    else
      defaultData.response = std::move(response);
  }
  co_await engine::NextFrame();
  std::vector<std::uint8_t> bytes;
  co_await Utils::GetStreamingAssetData(DEFAULT_IMAGE_PATH,
                                        [&bytes](const std::vector<std::uint8_t>& read) { bytes = read; });
  if (!bytes.empty()) {
    auto picture = CrossPromoPicture::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (picture)
      defaultData.texture = std::move(picture).value();
    else
      Logger::Error(std::string(DEFAULT_IMAGE_PATH) + ": " + picture.error(), TAG);
  }
  co_await engine::NextFrame();
  defaultData.ComputeFrameGrid();
}

bool CrossPromo::HasDefaultCrossPromo() const { return defaultData.texture && !defaultData.response.name.empty(); }

// --- the fetch ---

void CrossPromo::CheckCrossPromoLink(std::shared_ptr<const GameInfo> gameInfo) {
  // A second call during a fetch is dropped, not queued. Two routines at once would rebuild the
  // same list and write the same picture files.
  if (IsCheckingCrossPromoLink() || !gameInfo) return;
  checkingRoutine = StartRoutine(CheckingCrossPromoURL(std::move(gameInfo)));
}

bool CrossPromo::IsCheckingCrossPromoLink() const { return checkingRoutine && !checkingRoutine->finished(); }

// Turns a parse exception into an empty optional, so the caller can tell an unusable answer from a
// list that merely has no entries.
std::optional<std::vector<CrossPromoResponse>> CrossPromo::ParseAnswer(const std::string& text) const {
  try {
    return JsonHelper::getJsonArray<CrossPromoResponse>(text);
  } catch (const std::exception& error) {
    Logger::Important(error.what(), PARSE_TAG);
    return std::nullopt;
  }
}

// The game info is taken by value because the routine outlives the call that started it and must
// keep the object alive across its waits.
engine::Routine CrossPromo::CheckingCrossPromoURL(std::shared_ptr<const GameInfo> gameInfo) {
  DeviceInfo& device = DeviceInfo::Instance();
  const CrossPromoRequest body{device.OstrakUID(), device.Platform(), ::Platform::DeviceFacts::PackageIdentifier()};
  auto request = Utils::GetRequest(gameInfo->APIAddress(PROMO_API), "POST", gameInfo->ostrakToken,
                                   Utils::GetBodyRawFromSerializeClass(body));
  request->SendWebRequest();
  co_await request;

  std::optional<std::vector<CrossPromoResponse>> answer;
  const auto result = request->result();
  if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
    Logger::Error("Error: " + request->error(), TAG);
  } else if (request->responseCode() == 200) {
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    answer = ParseAnswer(text);
    // A bad answer leaves the last good one in place: it is what the player sees until the
    // backend answers properly again.
    if (answer) OfflineData::SetString(PROMO_SAVE, text);
  }
  request.reset();

  // The saved text is parsed like a fresh one. If it cannot be read it is cleared, so later
  // fetches do not stumble over it again.
  if (!answer) {
    const std::string saved = OfflineData::GetString(PROMO_SAVE, "");
    if (!saved.empty()) {
      answer = ParseAnswer(saved);
      if (!answer) OfflineData::ClearKey(PROMO_SAVE);
    }
  }

  // The old entries stay available to buttons while the request runs and are dropped only here,
  // once the new answer is settled. Without any usable answer the list ends up empty.
  DisposeEntries();
  cpResponses = std::move(answer);
  if (cpResponses) {
    // Installed games must go before positions are handed out, since position i is used for the
    // response, the entry and the picture file alike. If the first of three games is installed,
    // the second becomes entry 0 with "data.bin".
    std::erase_if(*cpResponses,
                  [](const CrossPromoResponse& entry) { return OstrakSDK::IsAppInstalled(entry.bundleId); });
    for (std::size_t i = 0; i < cpResponses->size(); ++i) {
      CrossPromoData entry;
      entry.response = (*cpResponses)[i];
      cpData.push_back(std::move(entry));
      const std::string imageLink = (*cpResponses)[i].imageLink;
      if (!imageLink.empty()) {
        co_await DownloadingPromoAsset(imageLink, static_cast<int>(i));
        co_await engine::NextFrame();
        co_await engine::NextFrame();
      } else {
        co_await engine::NextFrame();
      }
    }
  }
  if (!cpData.empty()) PreloadingImage(0);
  checkingRoutine = nullptr;
}

void CrossPromo::DisposeEntries() {
  cpData.clear();
  // Indexes into the old list mean nothing in the new one.
  lastPromoIndex = -1;
}

// The address is a copy owned by the routine, so it stays valid over the frames the download
// takes. Failures are logged and end the routine quietly, so the fetch goes on with the next
// entry.
engine::Routine CrossPromo::DownloadingPromoAsset(std::string URL, int index) {
  const std::filesystem::path file = PictureFile(index);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    Logger::Error("Cannot create " + file.parent_path().string() + ": " + error.message(), TAG);
    co_return;
  }
  if (!IsWebAddress(URL)) {
    // The address came from the network; only web pictures are fetched, and a stale picture of
    // this index must not stand in for the new promotion.
    Logger::Error("Picture address refused: " + URL.substr(0, 200), TAG);
    Forget(file);
    co_return;
  }
  auto handler = std::make_shared<CrossPromoDownloadHandler>(file, CrossPromoPicture::MAX_PICTURE_BYTES);
  std::shared_ptr<engine::WebRequest> request;
  try {
    request = engine::WebRequest::Get(URL);
  } catch (const std::exception& invalid) {
    Logger::Error(invalid.what(), TAG);
    handler->Cancel();
    co_return;
  }
  request->SetDownloadHandler(handler);
  // The loop below has no limit of its own and relies on this timeout to finish when a server
  // stalls.
  request->SetTimeout(DOWNLOAD_TIMEOUT);
  request->SendWebRequest();
  while (!request->isDone()) co_await engine::NextFrame();
  if (request->result() != engine::WebRequestResult::Success) {
    Logger::Error(request->error(), TAG);
    handler->Cancel();
  }
}

// Leaves the entry without a picture when the index is out of range, the file is missing or
// decoding fails; callers test the texture afterwards. The frame grid is computed only after the
// texture is set.
void CrossPromo::PreloadingImage(int index) {
  if (index < 0 || index >= static_cast<int>(cpData.size())) return;
  const std::filesystem::path file = PictureFile(index);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  const auto bytes = Utils::LoadDataFile(file);
  auto picture = bytes ? CrossPromoPicture::Decode({reinterpret_cast<const char*>(bytes->data()), bytes->size()})
                       : engine::Expected<std::shared_ptr<engine::Texture2D>>::Fail("cannot read " + file.string());
  if (!picture) {
    Logger::Important(file.filename().string() + ": " + picture.error(), PARSE_TAG);
    // A cached file that does not decode never will; the entry stays without a picture.
    Forget(file);
    return;
  }
  CrossPromoData& entry = cpData[static_cast<std::size_t>(index)];
  entry.texture = std::move(picture).value();
  entry.ComputeFrameGrid();
}

// --- entries as the buttons see them ---

int CrossPromo::ClampIndex(int index) const { return std::clamp(index, 0, static_cast<int>(cpData.size()) - 1); }

// The packaged promotion is checked first, so it is found even when the list is empty. The pointer
// refers into the list and must not be kept across a rebuild.
const CrossPromoData* CrossPromo::EntryFor(int index) const {
  if (index == DEFAULT_INDEX) return &defaultData;
  if (cpData.empty()) return nullptr;
  return &cpData[static_cast<std::size_t>(ClampIndex(index))];
}

std::shared_ptr<engine::Texture2D> CrossPromo::GetTexture(int index) const {
  const CrossPromoData* entry = EntryFor(index);
  return entry ? entry->texture : nullptr;
}

std::string CrossPromo::GetGameName(int index) const {
  const CrossPromoData* entry = EntryFor(index);
  return entry ? entry->response.name : std::string();
}

glm::vec2 CrossPromo::GetGridSize(int index) const {
  const CrossPromoData* entry = EntryFor(index);
  return entry ? entry->gridSize : glm::vec2(0, 0);
}

// --- buttons ---

void CrossPromo::UpdateButton(CrossPromoButton* button, bool allowNativeAds) {
  if (!button) return;
  if (!isEnableCP) {
    button->Hide();
    return;
  }
  if (!cpData.empty()) {
    const int count = static_cast<int>(cpData.size());
    // The list may have shrunk since the last call: a position of 4 with 3 entries now becomes 1.
    // The loop then tries 1, 2 and 0, and the first entry with a picture wins.
    crossPromoIndex %= count;
    for (int step = 0; step < count; ++step) {
      const int index = (crossPromoIndex + step) % count;
      // Only the next entry is preloaded; when its picture is missing or broken, the one after it
      // gets its chance here, or a first broken picture would keep every promotion off the buttons.
      if (!cpData[static_cast<std::size_t>(index)].texture) PreloadingImage(index);
      if (!cpData[static_cast<std::size_t>(index)].texture) continue;
      // Each fill counts as an impression, including one that shows the same entry again.
      SendImpressionEvent(index);
      button->SetContent(index);
      // Only the entry shown and the next one keep their pictures in memory.
      if (lastPromoIndex != -1 && lastPromoIndex != index && lastPromoIndex < count)
        cpData[static_cast<std::size_t>(lastPromoIndex)].texture.reset();
      lastPromoIndex = index;
      crossPromoIndex = (index + 1) % count;
      // Decoding the next picture now spares the next call the file read. With a single entry the
      // next one is the entry just shown, whose picture is already loaded.
      if (!cpData[static_cast<std::size_t>(crossPromoIndex)].texture) PreloadingImage(crossPromoIndex);
      return;
    }
  }
  // One button at a time may hold a native ad; that same button may ask again. Items already in
  // use or done are passed over, as are ads that are no longer valid.
  if (allowNativeAds && (!nativeAdButton || nativeAdButton.get() == button)) {
    for (const auto& item : nativeAdItems) {
      if (item->status != NativeAdItem::NEW || (item->ad && !item->ad->IsValid())) continue;
      nativeAdButton = button;
      button->SetContent(item);
      return;
    }
  }
  if (HasDefaultCrossPromo()) {
    button->SetContent(DEFAULT_INDEX);
    return;
  }
  button->Hide();
}

void CrossPromo::ClearActiveNativeAd() {
  if (!nativeAdButton) return;
  // The pointer is copied first because filling the button with a promotion calls
  // ReleaseNativeAdButton, which clears the reference. Native ads are disallowed so that the
  // button does not pick up another one. The final reset is still needed, since Hide does not
  // clear the reference.
  CrossPromoButton* button = nativeAdButton.get();
  UpdateButton(button, false);
  nativeAdButton = nullptr;
}

void CrossPromo::ReleaseNativeAdButton(const CrossPromoButton* button) {
  // Buttons call this whenever they take a promotion or are destroyed, so the comparison keeps one
  // button from ending another's claim.
  if (nativeAdButton.get() == button) nativeAdButton = nullptr;
}

// --- reporting and taps ---

void CrossPromo::Notify(const std::string& link) const {
  if (!IsWebAddress(link)) return;
  // An address can pass the prefix check and still be rejected as invalid; catching that here
  // keeps a bad link from interrupting the button update or the tap.
  try {
    engine::WebRequest::Get(link)->SendWebRequestDetached();
  } catch (const std::exception& error) {
    Logger::Error(error.what(), TAG);
  }
}

void CrossPromo::SendImpressionEvent(int index) {
  // The packaged promotion has a negative index, so it is neither tracked nor reported.
  if (index < 0 || cpData.empty()) return;
  const CrossPromoResponse& entry = cpData[static_cast<std::size_t>(ClampIndex(index))].response;
  TrackingManager::Instance()->SendCrossPromoEvent(EventsDef::IMPRESSION_CROSS_PROMO, entry.campaignId);
  if (cpResponses) Notify(entry.impressionLink);
}

void CrossPromo::SendClickEvent(int index) {
  if (index < 0 || cpData.empty()) return;
  const CrossPromoResponse& entry = cpData[static_cast<std::size_t>(ClampIndex(index))].response;
  TrackingManager::Instance()->SendCrossPromoEvent(EventsDef::CLICKED_CROSS_PROMO, entry.campaignId);
  if (cpResponses) Notify(entry.clickedLink);
}

// The click is reported before the store opens. For DEFAULT_INDEX the report is skipped, but the
// packaged entry's store page can still be opened.
void CrossPromo::OnCrossPromoTap(int index) {
  SendClickEvent(index);
  const CrossPromoData* entry = EntryFor(index);
  if (!entry || entry->response.bundleId.empty()) {
    Logger::Error("No store page to open for promotion " + std::to_string(index), TAG);
    return;
  }
  ::Platform::UrlOpener::OpenURL(CrossPromoStoreLink::For(entry->response.bundleId, entry->response.campaignId));
}

}  // namespace Ostrak
