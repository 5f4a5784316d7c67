#pragma once
// The settings and language views as the game shows them: the whole engine runtime with the
// stand-in boot scene (view stack, sound system, localization, event hub) in English, the views
// pushed by their asset paths and their buttons pressed as a player presses them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/LevelHarness.h"
#include "support/LogCapture.h"
#include "ui/UILayer.h"

class SettingView;
class UIView;

namespace settings_test {

class SettingsFixture : public ::testing::Test {
 protected:
  ~SettingsFixture() override;

  // Headless; screenshot tests start a window instead.
  void SetUp() override { Start(false); }
  void Start(bool windowed);

  // Loads a language and runs until its texts have arrived.
  void UseLanguage(const std::string& code);
  // Pushes a view on the foreground layer and runs until its show has finished.
  UIView* Push(const std::string& path);
  SettingView& PushSettings();
  // Presses the button at path below the view's root ("Panel/Music").
  void Press(UIView& view, const std::string& path);
  void RunSeconds(float seconds);
  void RunFrames(int count) { harness->RunFrames(count); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 240) { return harness->RunUntil(done, maxFrames); }
  // The view on top of the foreground layer, or none.
  UIView* TopView();

  testing_support::LogCapture log;
  std::unique_ptr<testing_support::LevelHarness> harness;
};

}  // namespace settings_test
