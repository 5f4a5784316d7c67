#pragma once
// One run of the cross-promotion per test: a fresh data folder, the shipped assets, a world with
// the web-request pump and the stand-ins' main-thread queue, the stand-ins reset (URLs recorded,
// nothing installed but the game, native ads on scripted answers), and the manager, switched on,
// in a boot scene. Frames pass 1/60 s of game time each.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "sdk/CrossPromo.h"
#include "sdk/CrossPromoButton.h"
#include "sdk/GameInfo.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace crosspromo_test {

class CrossPromoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void RunFrames(int count);
  // Frames until done() holds; false when the real-time limit passes first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Runs the fetch against the backend at baseAddress to its end.
  void Fetch(const std::string& baseAddress);
  // Runs the packaged default's loading to its end.
  void LoadDefault();
  std::shared_ptr<Ostrak::GameInfo> GameInfoFor(const std::string& baseAddress) const;

  Ostrak::CrossPromo& promo() const { return *promo_; }
  // A promotion button from the view template, under a canvas.
  Ostrak::CrossPromoButton& MakeButton();

  bool Logged(const std::string& fragment) const;

  testing_support::TempFolder data_;
  testing_support::LogCapture log_;

 private:
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::EngineSystem> coreSystems_;
  std::unique_ptr<engine::EngineSystem> platformQueue_;
  Ostrak::CrossPromo* promo_ = nullptr;
  engine::SceneObject* canvas_ = nullptr;
};

std::string Base64(const std::string& text);
// A PNG of the given size, each pixel of a colour of its own.
std::string PngBytes(int width, int height);
// A promotion answer entry pointing at baseAddress + picturePath.
std::string PromotionJson(const std::string& name, const std::string& bundleId, const std::string& campaignId,
                          const std::string& pictureAddress, const std::string& resolution);

}  // namespace crosspromo_test
