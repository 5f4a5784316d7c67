/*
 * Boots the engine runtime for UI tests and drives its views the way a player would. Start has to
 * run first, because the harness it creates runs the frames behind the waits here. Language loads,
 * pushes and top-view queries answer through callbacks, so these helpers file a request and then
 * run frames until the answer arrives or the frame limit is reached.
 */
#include "ui/settings/SettingsFixture.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/ads/UrlOpener.h"
#include "text/Localization.h"
#include "ui/SettingView.h"
#include "ui/UIManager.h"
#include "ui/UIView.h"

namespace settings_test {

void SettingsFixture::Start(bool windowed) {
  Platform::UrlOpener::Reset();
  testing_support::LevelHarness::Options options;
  options.windowed = windowed;
  harness = std::make_unique<testing_support::LevelHarness>(options);
  ASSERT_FALSE(HasFailure()) << "the engine did not start";
  UseLanguage("EN");
}

SettingsFixture::~SettingsFixture() {
  // The runtime goes first, so that whatever its shutdown still does to the opener is cleared by
  // the reset after it.
  harness.reset();
  Platform::UrlOpener::Reset();
}

void SettingsFixture::UseLanguage(const std::string& code) {
  Localization* localization = Localization::Instance();
  ASSERT_NE(localization, nullptr);
  bool loaded = false;
  localization->LoadLanguage(code, true, [&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; })) << code << " never loaded";
}

UIView* SettingsFixture::Push(const std::string& path) {
  // Shared with the callback instead of living on the stack: if the wait gives up, a late callback
  // still writes to live memory.
  auto pushed = std::make_shared<UIView*>(nullptr);
  UIManager::Instance()->PushView(path, UILayer::FOREGROUND, [pushed](UIView* view) { *pushed = view; });
  EXPECT_TRUE(RunUntil([&] { return *pushed != nullptr; })) << path << " never finished its show";
  return *pushed;
}

SettingView& SettingsFixture::PushSettings() {
  auto* view = dynamic_cast<SettingView*>(Push("UI/Views/SettingView"));
  if (!view) throw std::runtime_error("UI/Views/SettingView carries no SettingView");
  return *view;
}

void SettingsFixture::Press(UIView& view, const std::string& path) {
  engine::Transform* found = view.transform().Find(path);
  ASSERT_NE(found, nullptr) << "no " << path;
  auto* button = found->sceneObject().GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << path << " is no button";
  // Runs the click listeners directly, without a pointer event, so a view covering the button does
  // not stop the press.
  button->onClick().Invoke();
}

void SettingsFixture::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

UIView* SettingsFixture::TopView() {
  // Asked during a transition, the answer comes once it is over: wait for it.
  auto answer = std::make_shared<std::optional<UIView*>>();
  UIManager::Instance()->GetTopView(UILayer::FOREGROUND, [answer](UIView* view) { *answer = view; });
  // An empty optional means no answer yet, while one holding null is an answer and ends the wait.
  // Both return null, but only the first fails the expectation.
  EXPECT_TRUE(RunUntil([&] { return answer->has_value(); })) << "the view stack never answered";
  return answer->value_or(nullptr);
}

}  // namespace settings_test
