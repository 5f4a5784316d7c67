#pragma once
// The views after and around a level, pushed by path onto the view stack of the stand-in boot
// scene, with the English texts loaded and the ad SDK on scripted answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "support/LevelHarness.h"
#include "support/LogCapture.h"
#include "ui/UILayer.h"
#include "ui/UIView.h"

class GameView;

namespace flowviews_test {

class FlowViewsFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }
  void TearDown() override;
  void Start(testing_support::LevelHarness::Options options);

  void LoadLanguage(const std::string& code);
  // Pushes the view and runs until its show animation has ended.
  template <class T>
  T* Push(const std::string& path, UILayer layer) {
    return dynamic_cast<T*>(PushView(path, layer));
  }
  UIView* PushView(const std::string& path, UILayer layer);
  void Pop(UILayer layer);
  // Pushes the level host over a list of two levels and runs until the first one plays.
  GameView& HostLevel(const std::string& level, const std::string& next);
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return harness->RunUntil(done, maxFrames); }
  void RunFrames(int count) { harness->RunFrames(count); }

  testing_support::LogCapture log;
  std::unique_ptr<testing_support::LevelHarness> harness;
  std::unique_ptr<engine::EngineSystem> platformQueue;
};

}  // namespace flowviews_test
