// The language list: a button per language of the language data with the current one marked;
// choosing another reloads the texts, tells the listeners, closes the list, and the settings
// view's language picture follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/EventListener.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "ui/settings/SettingsFixture.h"
#include "text/LanguageData.h"
#include "text/Localization.h"
#include "ui/CustomizeButton.h"
#include "ui/LanguagesView.h"
#include "ui/SettingView.h"

namespace settings_test {
namespace {

// Each test starts with the settings view open, the language list on top of it and a listener that
// counts the language changes.
class LanguagesViewTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before anything uses the harness.
    if (HasFatalFailure()) return;
    settings = &PushSettings();
    Press(*settings, "Panel/Language");
    // The list is reached by the player's own route. The cast gives null until the list is the top
    // view, and the condition stores the pointer as it succeeds.
    ASSERT_TRUE(RunUntil([&] { return (list = dynamic_cast<LanguagesView*>(TopView())) != nullptr; }));
    changes = EventListener::Instance()->LanguageChangedEvents.AddListener([this] { ++notified; });
  }

  void TearDown() override {
    // The listener holds this fixture, so it must go before the fixture is destroyed. The hub
    // itself may already be gone, hence the null check.
    if (EventListener* events = EventListener::Instance()) events->LanguageChangedEvents.RemoveListener(changes);
  }

  // Children without a CustomizeButton are skipped; the rest keep the order in which they stand in
  // the list.
  std::vector<CustomizeButton*> Buttons() const {
    std::vector<CustomizeButton*> buttons;
    for (engine::Transform* child : list->Content->children())
      if (auto* button = child->sceneObject().GetComponent<CustomizeButton>()) buttons.push_back(button);
    return buttons;
  }

  // Buttons are found by their object's name, which is the language code. A miss is recorded
  // without ending the test, so the caller must check for null.
  CustomizeButton* ButtonFor(const std::string& code) const {
    for (CustomizeButton* button : Buttons())
      if (button->sceneObject().name() == code) return button;
    ADD_FAILURE() << "no button for " << code;
    return nullptr;
  }

  void Choose(const std::string& code) {
    CustomizeButton* button = ButtonFor(code);
    ASSERT_NE(button, nullptr);
    button->OnButtonPressed();
  }

  SettingView* settings = nullptr;
  LanguagesView* list = nullptr;
  engine::ListenerToken changes;
  int notified = 0;
};

TEST_F(LanguagesViewTest, EveryLanguageHasAButtonAndOnlyTheCurrentOneIsMarked) {
  const auto& infos = list->languageData->infos;
  const auto buttons = Buttons();
  // Must be an ASSERT: the loop indexes both lists with the same i.
  ASSERT_EQ(buttons.size(), infos.size());
  for (size_t i = 0; i < infos.size(); ++i) {
    SCOPED_TRACE(infos[i].Name);
    EXPECT_EQ(buttons[i]->sceneObject().name(), infos[i].Name) << "in the data's order";
    // Enabled() means "is the current language" here, and the colour follows it: statusColor 0 for
    // the current one, 1 for the others.
    EXPECT_EQ(buttons[i]->Enabled(), infos[i].Name == "EN");
    ASSERT_TRUE(buttons[i]->ButtonIcon);
    EXPECT_EQ(buttons[i]->ButtonIcon->sprite(), infos[i].languageSprite);
    EXPECT_EQ(buttons[i]->CustomButton->color(), buttons[i]->statusColor[infos[i].Name == "EN" ? 0 : 1]);
  }
  EXPECT_FALSE(list->isFullscreen);
}

TEST_F(LanguagesViewTest, ChoosingAnotherLanguageReloadsTellsClosesAndTheSettingsFollow) {
  Choose("DE");
  // The texts load over some frames, so the test waits for the list to go. From here on the list
  // pointer is not used again.
  ASSERT_TRUE(RunUntil([&] { return TopView() == settings; })) << "the list closes";
  EXPECT_EQ(Localization::Instance()->CurrentLanguage(), "DE");
  EXPECT_EQ(Localization::GetTextWithID("UI_SETTINGS"), "Einstellungen");
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE), "DE") << "kept for the next run";
  // The settings view is given one frame to pick up the new language's picture.
  RunFrames(1);
  const LanguageInfo& german = *Localization::Instance()->CurrentLanguageInfo();
  EXPECT_EQ(settings->languageImage->sprite(), german.languageSprite);
  engine::Transform* heading = settings->transform().Find("Panel/Ribbon/Heading");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->sceneObject().GetComponent<engine::Text>()->text(), "Einstellungen");
}

TEST_F(LanguagesViewTest, ChoosingTheCurrentLanguageDoesNothing) {
  Choose("EN");
  // Time enough for a reload or a closing to show, had the press started either.
  RunFrames(30);
  EXPECT_EQ(TopView(), list);
  EXPECT_EQ(notified, 0);
}

TEST_F(LanguagesViewTest, AListClosedBeforeTheLanguageArrivesLeavesTheSettingsOpen) {
  Choose("ES");
  // Closed straight after the choice, while the language is still loading. An arrival that simply
  // popped the top view would now take the settings view with it.
  list->OnClose();
  ASSERT_TRUE(RunUntil(
      [&] { return Localization::Instance()->CurrentLanguage() == "ES" && !Localization::Instance()->IsLoading(); }));
  RunFrames(30);
  EXPECT_EQ(TopView(), settings) << "the language's arrival pops nothing else";
  // The listeners are still told, even though the list that asked for the language has closed.
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace settings_test
