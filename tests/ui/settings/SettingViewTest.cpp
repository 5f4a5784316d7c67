// The settings view's switches and its hidden Morse key: music taps a dash, effects a dot, each
// letter is decoded a second after its first tap, and the configured code word opens debug mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundSystem.h"
#include "core/GameApplication.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/DebugConsole.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/Logger.h"
#include "ui/settings/SettingsFixture.h"
#include "ui/LanguagesView.h"
#include "ui/SettingView.h"

namespace settings_test {
namespace {

// Taps within one letter come this far apart, well inside its second.
constexpr float TAP_GAP = 0.1f;

class SettingViewTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    if (HasFatalFailure()) return;
    // HadHaptic searches the captured log, so info lines must be let through before the first tap.
    Ostrak::Logger::OverrideDebugForTests(true);  // the desktop's haptic pulses are info lines
    view = &PushSettings();
  }

  static GameApplication& Game() { return *GameApplication::Instance(); }

  // One tap per symbol, "1" on the music switch and "0" on the effects switch.
  void Tap(char symbol) { Press(*view, symbol == '1' ? "Panel/Music" : "Panel/Sound"); }

  // Taps one letter's signal and waits until it has been decoded.
  void TapLetter(const std::string& signal) {
    // Decoding is timed from the letter's first tap, so the gaps already use up part of its
    // second. For "1000" three gaps take 0.3 s and 0.7 s remain. The signal must not be empty:
    // size() - 1 is unsigned and would wrap round.
    for (size_t i = 0; i < signal.size(); ++i) {
      if (i > 0) RunSeconds(TAP_GAP);
      Tap(signal[i]);
    }
    RunSeconds(SettingView::CHEAT_LETTER_TIME - TAP_GAP * static_cast<float>(signal.size() - 1));
    // One more frame, so that the update which finds the time used up has surely run.
    RunFrames(1);
  }

  void TapWord(const std::vector<std::string>& letters) {
    for (const std::string& letter : letters) TapLetter(letter);
  }

  // Looks for a player in the pool that is sounding this effect's clip at this moment. Empty slots
  // are skipped, and clips are indexed by the SoundIDs value.
  static bool IsPlayingEffect(SoundIDs id) {
    const SoundSystem& sound = *SoundSystem::Instance();
    return std::any_of(sound.sfxPool.begin(), sound.sfxPool.end(),
                       [&](const engine::Ref<SoundSystem::AudioSource>& player) {
                         return player && player->isPlaying() && player->clip() == sound.clips[static_cast<size_t>(id)];
                       });
  }

  // Reads what the mixer is really set to, not the setting the sound system has stored.
  static float Level(const char* parameter) {
    float level = 1;
    EXPECT_TRUE(SoundSystem::Instance()->Mixer->GetFloat(parameter, level)) << parameter;
    return level;
  }

  // Searches all lines captured so far, so it tells that a pulse of this kind occurred, not when.
  bool HadHaptic(const std::string& kind) const {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find("Haptic pulse " + kind) != std::string::npos; });
  }

  SettingView* view = nullptr;
};

// One signal per character of the code, in order, with 1 for a dash and 0 for a dot. The two must
// have the same length, because the test cuts the code by the number of letters.
struct CodeWord {
  const char* code;
  std::vector<std::string> letters;
};

class CodeWordTest : public SettingViewTest, public ::testing::WithParamInterface<CodeWord> {};

TEST_P(CodeWordTest, TheCodeWordTappedLetterByLetterOpensDebugMode) {
  const CodeWord& word = GetParam();
  Game().SetDebugCode(word.code);
  // Taps all but the last letter. For "ten" these are "1" and "0", and the word so far must read
  // "te".
  TapWord({word.letters.begin(), word.letters.end() - 1});
  EXPECT_FALSE(Game().IsDebugMode()) << "not before the last letter";
  EXPECT_EQ(view->CurrentCheatWord(), std::string(word.code, word.letters.size() - 1));
  TapLetter(word.letters.back());
  ASSERT_TRUE(Game().IsDebugMode());
  EXPECT_NE(Game().Terminal(), nullptr) << "debug mode makes the console";
  EXPECT_EQ(view->debugInfo->text(), "Cheat Activated");
  // The word is cleared once it has matched, so the next letter starts a new one.
  EXPECT_EQ(view->CurrentCheatWord(), "");
  EXPECT_TRUE(HadHaptic("Success"));
  EXPECT_TRUE(IsPlayingEffect(SoundIDs::SFX_LEVEL_COMPLETED));
}

// Together the words hold signals of one, two, four and five taps, and both letters and digits.
INSTANTIATE_TEST_SUITE_P(Words, CodeWordTest,
                         ::testing::Values(CodeWord{"ten", {"1", "0", "10"}},
                                           CodeWord{"b4z", {"1000", "00001", "1100"}},
                                           CodeWord{"q0", {"1101", "11111"}}));

TEST_F(SettingViewTest, EveryLetterOfATableWordDecodes) {
  // The whole table through the view: a word of every letter and digit, typed as the code.
  Game().SetDebugCode("abcdefghijklmnopqrstuvwxyz0123456789");
  const auto& table = SettingView::MorseCodeMap();
  // 26 letters and 10 digits.
  ASSERT_EQ(table.size(), 36u);
  std::string typed;
  for (char letter : Game().GetDebugCode()) {
    // The table leads from signal to letter, so the signal for a letter is searched by value.
    const auto signal =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.second == letter; });
    ASSERT_NE(signal, table.end()) << letter;
    TapLetter(signal->first);
    typed += letter;
    // The last letter opens debug mode and empties the word, so the word is compared only before
    // that.
    if (!Game().IsDebugMode()) {
      ASSERT_EQ(view->CurrentCheatWord(), typed) << "after " << signal->first;
    }
  }
  EXPECT_TRUE(Game().IsDebugMode());
}

TEST_F(SettingViewTest, TapsSpreadOverMoreThanASecondMakeTwoLetters) {
  Game().SetDebugCode("ten");
  // A dash and, 1.2 s later, a dot: "t" and "e", not the "n" they would be within one second.
  Tap('1');
  // Longer than a letter's second, so the dash is decoded alone before the dot arrives.
  RunSeconds(1.2f);
  EXPECT_EQ(view->CurrentCheatWord(), "t");
  Tap('0');
  RunSeconds(1.0f);
  RunFrames(1);
  EXPECT_EQ(view->CurrentCheatWord(), "te");
  // The "n" completes "ten", which shows that the two letters were kept as a correct beginning.
  TapLetter("10");
  EXPECT_TRUE(Game().IsDebugMode());
}

TEST_F(SettingViewTest, AWrongLetterAnUnknownSignalOrSixTapsDropTheWord) {
  struct Case {
    const char* what;
    std::string signal;
  };
  // After "t" the code wants "e". "01" is an "a", "10101" is in no entry, and six taps are more
  // than any letter or digit has.
  const Case cases[] = {{"a wrong letter", "01"}, {"a signal no letter has", "10101"}, {"six taps", "000000"}};
  Game().SetDebugCode("ten");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapLetter("1");
    ASSERT_EQ(view->CurrentCheatWord(), "t");
    TapLetter(c.signal);
    EXPECT_EQ(view->CurrentCheatWord(), "");
    EXPECT_EQ(view->CurrentCheatSignal(), "");
    // Had the "t" survived, these two letters would complete "ten". As the word is empty, the "e"
    // is wrong for a first letter and is dropped, and so is the "n", so the next case starts from
    // nothing.
    TapWord({"0", "10"});
    EXPECT_FALSE(Game().IsDebugMode()) << "the rest of the word alone does not count";
  }
  TapWord({"1", "0", "10"});
  EXPECT_TRUE(Game().IsDebugMode()) << "the whole word again still does";
}

// An empty word equals an empty code, so a plain comparison would open debug mode at once. Each
// letter must be dropped and the console must never be made.
TEST_F(SettingViewTest, AnEmptyCodeNeverOpensDebugMode) {
  Game().SetDebugCode("");
  for (const std::vector<std::string>& word :
       {std::vector<std::string>{"1", "0", "10"}, std::vector<std::string>{"0"}, std::vector<std::string>{"11111"}}) {
    TapWord(word);
    EXPECT_EQ(view->CurrentCheatWord(), "");
  }
  EXPECT_FALSE(Game().IsDebugMode());
  EXPECT_EQ(Game().Terminal(), nullptr);
}

TEST_F(SettingViewTest, APartWordSurvivesIdlenessButNotReopeningTheView) {
  Game().SetDebugCode("ten");
  TapWord({"1", "0"});
  // Idles past the reset time. The signal's timer starts over, which the check below sees as a
  // value under the limit, but the letters already decoded stay.
  RunSeconds(SettingView::CHEAT_RESET_TIME + 1);
  EXPECT_EQ(view->CurrentCheatWord(), "te");
  EXPECT_LT(view->CheatSignalTimer(), SettingView::CHEAT_RESET_TIME);

  Press(*view, "Panel/Close");
  ASSERT_TRUE(RunUntil([&] { return TopView() == nullptr; }));
  // The pointer is fetched again after the reopening. The "n" tapped next would complete "ten" if
  // "te" had been carried over.
  view = &PushSettings();
  EXPECT_EQ(view->CurrentCheatWord(), "");
  TapLetter("10");
  EXPECT_FALSE(Game().IsDebugMode());
}

TEST_F(SettingViewTest, EveryTapFlipsItsSwitchAndMusicTakesTheAmbienceAlong) {
  SoundSystem& sound = *SoundSystem::Instance();
  // Two different volumes are stored first, so that the levels restored later can be told apart.
  // Both fit 80 * (volume - 1): 0.5 gives -40 and 0.25 gives -60.
  sound.OnMusicVolumeChange(0.5f, true);
  sound.OnAmbVolumeChange(0.25f, true);
  sound.OnEnableAmb(true);
  const auto& on = view->sprites[SettingView::ACTIVE];
  const auto& off = view->sprites[SettingView::DEACTIVE];
  ASSERT_EQ(view->musicButton->sprite(), on);
  ASSERT_EQ(view->sfxButton->sprite(), on);

  Tap('1');
  // Switching off drives the mixer to its minimum but keeps the stored volumes, which is why the
  // second tap can bring them back.
  EXPECT_FALSE(sound.IsMusicEnable());
  EXPECT_FALSE(sound.IsAmbEnable());
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), SoundSystem::MIN_MIXER_VALUE);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), SoundSystem::MIN_MIXER_VALUE);
  EXPECT_EQ(view->musicButton->sprite(), off);
  Tap('1');
  EXPECT_TRUE(sound.IsMusicEnable());
  EXPECT_TRUE(sound.IsAmbEnable());
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -40) << "back at its stored volume";
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), -60);
  EXPECT_EQ(view->musicButton->sprite(), on);

  Tap('0');
  EXPECT_FALSE(sound.IsSFXEnable());
  EXPECT_TRUE(sound.IsMusicEnable()) << "effects leave the music alone";
  EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), SoundSystem::MIN_MIXER_VALUE);
  EXPECT_EQ(view->sfxButton->sprite(), off);
  // The two music taps and the effects tap fall within one letter's time, so the signal has not
  // been decoded yet.
  EXPECT_EQ(view->CurrentCheatSignal(), "110") << "every switch tap is also a Morse symbol";
}

TEST_F(SettingViewTest, TheSwitchesOpenShowingTheStoredSettings) {
  // Changed through the sound system, not the switch, so the reopened view can only know it from
  // the stored setting.
  SoundSystem::Instance()->OnEnableSFX(false);
  Press(*view, "Panel/Close");
  ASSERT_TRUE(RunUntil([&] { return TopView() == nullptr; }));
  view = &PushSettings();
  EXPECT_EQ(view->musicButton->sprite(), view->sprites[SettingView::ACTIVE]);
  EXPECT_EQ(view->sfxButton->sprite(), view->sprites[SettingView::DEACTIVE]);
}

TEST_F(SettingViewTest, TheVersionLineTheSupportChatAndTheLanguageList) {
  EXPECT_EQ(view->debugInfo->text(), "v1.0.0(1)");

  Press(*view, "Panel/Chat");
  // Must be an ASSERT, as front() on an empty list is undefined.
  ASSERT_EQ(Platform::UrlOpener::OpenedAddresses().size(), 1u);
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses().front(), view->supportChatURL);
  EXPECT_TRUE(IsPlayingEffect(SoundIDs::UI_ACCEPT));

  Press(*view, "Panel/Language");
  EXPECT_TRUE(RunUntil([&] { return dynamic_cast<LanguagesView*>(TopView()) != nullptr; }));
  EXPECT_FALSE(view->isFullscreen);
  EXPECT_TRUE(view->IsActive()) << "the settings stay beneath the list";
}

}  // namespace
}  // namespace settings_test
