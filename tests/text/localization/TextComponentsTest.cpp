// The components that put the current language into text widgets: what they write, when they
// refresh, and what they leave alone.
#include <gtest/gtest.h>

#include "engine/core/ObjectTree.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Text.h"
#include "text/localization/LocalizationFixture.h"
#include "text/AutoLoadFont.h"
#include "text/AutoLoadFontUI.h"
#include "text/AutoLoadLocalization.h"
#include "text/AutoLoadLocalizationUI.h"
#include "text/CalculatorQuestionLocalization.h"

namespace localization_test {
namespace {

// Objects are built from JSON as a scene would hold them, and the tests then read the text, font,
// material and size their widgets end up with. A component writes to its widget when it is
// enabled, which happens within Build, and again when the hub announces a language change. It
// listens only from its first frame, so a frame has to run between Build and ChangeLanguage. The
// fixture supplies the languages and the hub; the tables are written in SetUp.
class TextComponentsTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // BLANK holds only spaces, and only the English table has it.
    WriteTable("EN", "UI_NEXT|Next\nBLANK|   \nQUESTION|Reach {0} in {1} steps\n");
    WriteTable("DE", "UI_NEXT|Weiter\nQUESTION|Erreiche {0} in {1} Schritten\n");
    WriteTable("KO", "UI_NEXT|다음\n");
  }

  // One object built as a scene file would make it, hooks and all.
  engine::SceneObject& Build(const std::string& components, const std::string& name = "Label") {
    // The components are pasted in as they stand, so they must be valid JSON objects separated by
    // commas. The object takes id 1; the widgets use id 2, which is what "UpdateText": 2 points
    // to.
    const auto node =
        engine::Json::parse(R"([{"id": 1, "name": ")" + name + R"(", "components": [)" + components + "]}]");
    return *engine::BuildObjects(world.CreateScene("Texts"), node, nullptr, "test").front();
  }

  // Announces the change only after Load has seen its callback, so the listeners already find the
  // new table.
  void ChangeLanguage(const std::string& code) {
    Load(code);
    hub->DispatchLanguageChanged();
  }
};

TEST_F(TextComponentsTest, ScreenTextFollowsTheLanguageFromItsFirstFrame) {
  Load("EN");
  engine::SceneObject& label = Build(
      R"({"type": "Text", "id": 2}, {"type": "AutoLoadLocalizationUI", "fields": {"String_ID": "UI_NEXT", "UpdateText": 2}})");
  auto* text = label.GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "Next") << "set when enabled";
  RunFrames(1);  // first frame: subscribes

  ChangeLanguage("DE");
  EXPECT_EQ(text->text(), "Weiter");

  label.SetActive(false);
  // Nothing is dispatched for this load, so the English text can only come from enabling the label
  // again.
  Load("EN");
  label.SetActive(true);
  EXPECT_EQ(text->text(), "Next") << "refreshed when enabled again";

  // The label and the text pointer both dangle from here on, so only the hub is looked at
  // afterwards.
  engine::DestroyImmediate(&label);
  const int listeners = hub->LanguageChangedEvents.GetListenerCount();
  EXPECT_EQ(listeners, 0) << "a destroyed component leaves the notification";
  // One more announcement shows that dispatching still works once the listener is gone.
  ChangeLanguage("DE");
}

TEST_F(TextComponentsTest, WorldTextFollowsTheLanguageToo) {
  Load("EN");
  engine::SceneObject& sign = Build(
      R"({"type": "TextRenderer", "id": 2}, {"type": "AutoLoadLocalization", "fields": {"String_ID": "UI_NEXT", "UpdateText": 2}})");
  RunFrames(1);
  ChangeLanguage("DE");
  EXPECT_EQ(sign.GetComponent<engine::TextRenderer>()->text(), "Weiter");
}

TEST_F(TextComponentsTest, ABlankTextLeavesTheWidgetAsItIs) {
  Load("EN");
  engine::SceneObject& label = Build(
      R"({"type": "Text", "id": 2, "fields": {"text": "as designed"}},
         {"type": "AutoLoadLocalizationUI", "fields": {"String_ID": "BLANK", "UpdateText": 2}})");
  EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "as designed");
}

TEST_F(TextComponentsTest, AMissingWidgetIsReportedAndTheOneOnTheSameObjectUsed) {
  Load("EN");
  // Without an UpdateText field the component falls back to the widget on its own object. The
  // warning names the object, which is why these two get names of their own.
  engine::SceneObject& label =
      Build(R"({"type": "Text"}, {"type": "AutoLoadLocalizationUI", "fields": {"String_ID": "UI_NEXT"}})", "Caption");
  EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "Next");
  EXPECT_TRUE(Logged(engine::LogSeverity::Warning, "[Ostrak]Missing update text for object: Caption"));

  engine::SceneObject& sign = Build(
      R"({"type": "TextRenderer"}, {"type": "AutoLoadLocalization", "fields": {"String_ID": "UI_NEXT"}})", "Sign");
  EXPECT_EQ(sign.GetComponent<engine::TextRenderer>()->text(), "Next");
  EXPECT_TRUE(Logged(engine::LogSeverity::Warning, "[Ostrak]Missing update text for object: Sign"));
}

TEST_F(TextComponentsTest, ScreenTextTakesTheLanguagesFontMaterialAndSize) {
  Load("EN");
  // The component's fontSize is a size class, not points: 6 is SMALL, which the language turns
  // into 40 points here. The body has the same class but switches the size off, so it keeps its 12
  // points while still taking font and material.
  engine::SceneObject& title = Build(
      R"({"type": "Text", "id": 2, "fields": {"fontSize": 12}},
         {"type": "AutoLoadFontUI", "fields": {"UpdateText": 2, "IsOutlineText": true, "fontSize": 6}})");
  engine::SceneObject& body = Build(
      R"({"type": "Text", "id": 2, "fields": {"fontSize": 12}},
         {"type": "AutoLoadFontUI", "fields": {"UpdateText": 2, "fontSize": 6, "ShouldUpdateFontSize": false}})");
  auto* titleText = title.GetComponent<engine::Text>();
  auto* bodyText = body.GetComponent<engine::Text>();
  EXPECT_EQ(titleText->font(), englishFont);
  EXPECT_EQ(titleText->material(), outline);
  EXPECT_FLOAT_EQ(titleText->fontSize(), 40) << "SMALL in English";
  EXPECT_EQ(bodyText->material(), regular);
  EXPECT_FLOAT_EQ(bodyText->fontSize(), 12);

  RunFrames(1);
  ChangeLanguage("KO");
  // For Korean the fixture gives only a bundle path and asset names, so the font and materials to
  // compare with exist only after the load.
  const LanguageInfo& korean = *localization->CurrentLanguageInfo();
  EXPECT_EQ(titleText->font(), korean.RegularFont);
  EXPECT_EQ(titleText->material(), korean.OutlineMaterial);
  EXPECT_FLOAT_EQ(titleText->fontSize(), 36) << "SMALL in Korean";
  EXPECT_EQ(bodyText->material(), korean.RegularMaterial);
}

TEST_F(TextComponentsTest, WorldTextTakesTheFontAndKeepsItsMaterialWhenTheLanguageHasNone) {
  // Only the regular material is removed, so the outlined sign further down still gets the German
  // outline material. The language data is made anew for each test, so the change does not reach
  // the others.
  languages->GetLanguageInfo("DE").RegularMaterial = nullptr;
  Load("DE");
  engine::SceneObject& sign =
      Build(R"({"type": "TextRenderer", "id": 2}, {"type": "AutoLoadFont", "fields": {"UpdateText": 2}})");
  auto* text = sign.GetComponent<engine::TextRenderer>();
  EXPECT_EQ(text->font(), englishFont);
  EXPECT_FALSE(text->sharedMaterial() == regular);

  engine::SceneObject& outlined = Build(
      R"({"type": "TextRenderer", "id": 2}, {"type": "AutoLoadFont", "fields": {"UpdateText": 2, "IsOutlineText": true}})");
  EXPECT_EQ(outlined.GetComponent<engine::TextRenderer>()->sharedMaterial(), outline);
}

TEST_F(TextComponentsTest, FontsStayAsDesignedUntilALanguageIsChosen) {
  // No Load comes before this, so there is no current language to take a font or a size from.
  engine::SceneObject& label = Build(
      R"({"type": "Text", "id": 2, "fields": {"fontSize": 12}}, {"type": "AutoLoadFontUI", "fields": {"UpdateText": 2}})");
  EXPECT_FALSE(label.GetComponent<engine::Text>()->font());
  EXPECT_FLOAT_EQ(label.GetComponent<engine::Text>()->fontSize(), 12);
}

TEST_F(TextComponentsTest, TheCalculatorQuestionFillsInItsNumbers) {
  // The result is written with the device's decimal separator; the plain locale keeps it "0.5" on
  // a machine that would write "0,5".
  const ScopedLocale plain("C");
  Load("EN");
  engine::SceneObject& question = Build(
      R"({"type": "TextRenderer", "id": 2},
         {"type": "CalculatorQuestionLocalization",
          "fields": {"String_ID": "QUESTION", "UpdateText": 2, "result": 0.5, "steps": 2}})");
  // The result fills {0} and the steps fill {1}, in whichever order a translation places them.
  auto* text = question.GetComponent<engine::TextRenderer>();
  EXPECT_EQ(text->text(), "Reach 0.5 in 2 steps");
  RunFrames(1);
  ChangeLanguage("DE");
  EXPECT_EQ(text->text(), "Erreiche 0.5 in 2 Schritten");
}

}  // namespace
}  // namespace localization_test
