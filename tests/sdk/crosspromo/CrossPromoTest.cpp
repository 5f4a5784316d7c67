/*
 * Builds the headless world that the cross-promotion tests run in, and the answers and pictures
 * they feed to it. SetUp points the process-wide services at the test's own data folder and resets
 * them, then creates the world, its systems and the promotion component; TearDown undoes this in
 * an order that matters. Nothing advances on its own: fetches and routines move only while
 * RunFrames or RunUntil steps the world. Fetch and LoadDefault start the work and step until it is
 * done, after which a test reads the entries, the buttons or the log.
 */
#include "sdk/crosspromo/CrossPromoTest.h"

#include <openssl/evp.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/CoreSystems.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/net/Reachability.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "platform/MainThreadQueue.h"
#include "platform/NativeLibrary.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "sdk/DeviceInfo.h"
#include "sdk/PreferenceStore.h"
#include "support/NetworkFrames.h"
#include "support/Succeeded.h"

namespace crosspromo_test {

std::string Base64(const std::string& text) {
  // Every three bytes, or part of three, become four characters, and EVP_EncodeBlock adds a
  // closing NUL that needs room as well. Four bytes of text take 4 * 2 + 1 = 9, and the resize
  // below cuts the NUL off again to leave 8.
  std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

std::string PngBytes(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Red and green together count the pixels, so neighbours differ: pixel 600 has red 600 % 251 =
  // 98 and green 600 / 251 = 2.
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = static_cast<std::uint8_t>(i / 4 % 251);
    rgba[i + 1] = static_cast<std::uint8_t>(i / 4 / 251 % 251);
    rgba[i + 2] = 128;
    rgba[i + 3] = 255;
  }
  testing_support::TempFolder folder;
  const auto file = folder.path() / "picture.png";
  // Failures throw here because gtest's ASSERT macros only work in functions that return void.
  if (const engine::Status written = engine::ImageCodec::WritePng(file, width, height, rgba); !written)
    throw std::runtime_error(written.error());
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PromotionJson(const std::string& name, const std::string& bundleId, const std::string& campaignId,
                          const std::string& pictureAddress, const std::string& resolution) {
  // The ordered variant keeps the members in the order written, and dump escapes the texts, so a
  // name or address may contain quotes.
  return nlohmann::ordered_json{
      {"imageLink", pictureAddress}, {"clickedLink", ""},    {"name", name}, {"impressionLink", ""},
      {"campaignId", campaignId},    {"bundleId", bundleId}, {"appId", "1"}, {"resolution", resolution}}
      .dump();
}

void CrossPromoTest::SetUp() {
  engine::CommandLine commandLine;
  commandLine.headless = true;
  commandLine.dataDir = data_.path().string();
  commandLine.assetsDir = OSTRAK_ASSETS_DIR;
  ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR)));
  Ostrak::PreferenceStore::UseFolder(data_.path());
  Ostrak::DeviceInfo::Instance().ResetForTests();
  // The queue, the opener and the ad network are shared by the process, so whatever an earlier
  // test left in them is cleared before the new world can see it.
  Platform::MainThreadQueue::DropPending();
  Platform::UrlOpener::Reset();
  Platform::NativeLibrary::UseSettings(std::make_shared<Platform::DesktopPlatformSettings>());
  Platform::NativeAdNetwork::Reset();
  Platform::NativeAdNetwork::SetScripted(true);

  // The systems and the queue attach to the world, so it has to exist first, and they have to run
  // before the component that relies on them is added.
  world_ = std::make_unique<engine::World>();
  coreSystems_ = engine::StartCoreSystems(*world_);
  platformQueue_ = Platform::StartMainThreadQueue(*world_);
  // Test machines may have no network interface at all; the backends are on loopback either way.
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world_->CreateScene("Boot");
  promo_ = engine::SceneObject::Create("CrossPromo")->AddComponent<Ostrak::CrossPromo>();
  promo_->nativeAdPlacementId = "123456789012345_678901234567890";
  promo_->isEnableCP = true;
}

void CrossPromoTest::TearDown() {
  // The world owns the objects behind these two, so they are cleared before it is destroyed. The
  // systems and the queue follow only after the world that uses them. Pending calls are dropped
  // last, when nothing can add more, so that none reaches the next test with references into this
  // world.
  promo_ = nullptr;
  canvas_ = nullptr;
  world_.reset();
  coreSystems_.reset();
  platformQueue_.reset();
  Platform::MainThreadQueue::DropPending();
  Platform::NativeAdNetwork::Reset();
  Platform::NativeLibrary::UseSettings(nullptr);
  engine::Reachability::SetForcedReachability(std::nullopt);
}

void CrossPromoTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world_->RunFrame(1.0 / 60);
}

bool CrossPromoTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  return testing_support::RunFramesUntil(*world_, done, limit);
}

std::shared_ptr<Ostrak::GameInfo> CrossPromoTest::GameInfoFor(const std::string& baseAddress) const {
  auto loaded = Ostrak::GameInfo::LoadForRun();
  if (!loaded) throw std::runtime_error(loaded.error());
  auto info = std::move(loaded).value();
  // The override carries the address in Base64, whose alphabet holds no character that JSON would
  // need escaped, so it can be pasted between the quotes.
  if (const engine::Status applied = info->ApplyOverrides(R"({"apiURL": ")" + Base64(baseAddress) + R"("})"); !applied)
    throw std::runtime_error(applied.error());
  return info;
}

void CrossPromoTest::Fetch(const std::string& baseAddress) {
  promo().CheckCrossPromoLink(GameInfoFor(baseAddress));
  // Without this check, a fetch that never started would look like one that had finished. A failed
  // ASSERT leaves only this helper; the test's body goes on with the failure recorded.
  ASSERT_TRUE(promo().IsCheckingCrossPromoLink());
  ASSERT_TRUE(RunUntil([this] { return !promo().IsCheckingCrossPromoLink(); }));
}

void CrossPromoTest::LoadDefault() {
  const auto handle = promo().StartRoutine(promo().LoadDefaultData());
  ASSERT_TRUE(RunUntil([&] { return handle->finished(); }));
}

Ostrak::CrossPromoButton& CrossPromoTest::MakeButton() {
  // The canvas is made on the first call and shared by later buttons. Each call returns a new
  // button that belongs to the world, so the reference is good only until TearDown.
  if (!canvas_) {
    canvas_ = engine::SceneObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  const auto button = engine::Resources::Load<engine::Template>("UI/Ads/CrossPromoButton");
  if (!button) throw std::runtime_error("no UI/Ads/CrossPromoButton template");
  return *engine::Instantiate(*button, &canvas_->transform())->GetComponent<Ostrak::CrossPromoButton>();
}

bool CrossPromoTest::Logged(const std::string& fragment) const {
  for (const auto& line : log_.Lines())
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace crosspromo_test
