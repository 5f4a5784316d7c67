/*
 * Checks the shipped digit templates and the component used to author such files. The first tests
 * decode numbers.dat, load its text into a recognizer and feed it generated digits in other
 * styles, turned, scaled or scribbled; another rebuilds the file with the command line tool and
 * compares the bytes. The fixture then runs the component in a headless world with a temporary
 * assets folder, drawing through pointer events, saving templates and letting a second component
 * read them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CoreSystems.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"
#include "gameplay/DollarRecognizer.h"
#include "gameplay/RecognizerData.h"
#include "gameplay/RegconizerGenerator.h"
#include "sdk/SaveFormat.h"
#include "sdk/Utils.h"
#include "support/NetworkFrames.h"
#include "support/ShellCommand.h"
#include "support/Succeeded.h"
#include "support/TempFolder.h"
#include "tools/recognizergen/DigitStrokes.h"

namespace {

// Returns a value, so it cannot use fatal assertions; it throws instead, and the test framework
// reports that as a failure. Reading the bytes and decoding them are separate steps, so a missing
// file and a damaged one fail differently.
RecognizerData ReadTemplateFile(const std::filesystem::path& file) {
  const std::optional<std::vector<std::uint8_t>> bytes = Ostrak::Utils::LoadDataFile(file);
  if (!bytes) throw std::runtime_error("missing " + file.string());
  return Ostrak::SaveFormat::Read<RecognizerData>(*bytes);
}

TEST(GestureTemplatesTest, TheShippedDigitsRecognizeDigitsDrawnInOtherHands) {
  DollarRecognizer recognizer;
  const std::filesystem::path file = std::filesystem::path(OSTRAK_ASSETS_DIR) / "StreamingAssets/numbers.dat";
  recognizer.InitData(ReadTemplateFile(file).Content);
  std::vector<std::string> digits;
  for (int digit = 0; digit < RecognizerGen::kDigitCount; ++digit) digits.push_back(std::to_string(digit));
  // Compares the whole list, so each digit must be present, with no other name, and first appear
  // in ascending order. Without this a missing digit would show only as wrong matches below.
  ASSERT_EQ(recognizer.EnumerateGestures(), digits);

  // Hands none of the templates were drawn in: other leans, widths, shakes and touch rates.
  const RecognizerGen::StrokeStyle hands[] = {
      {0.05f, 1.0f, 3.0f, 5, 101}, {0.25f, 0.8f, 2.0f, 9, 202}, {-0.2f, 1.25f, 2.5f, 12, 303},
      {0.15f, 1.1f, 4.0f, 4, 404}, {0.0f, 0.7f, 1.0f, 15, 505},
  };
  for (const RecognizerGen::StrokeStyle& hand : hands)
    for (int digit = 0; digit < RecognizerGen::kDigitCount; ++digit) {
      std::vector<glm::vec2> stroke = RecognizerGen::DigitStroke(digit, hand);
      // Scaled and moved as a drawing area's local frame would give it.
      for (glm::vec2& point : stroke) point = point * 0.03f + glm::vec2(-1.5f, 2.0f);
      const DollarRecognizer::Result result = recognizer.Recognize(stroke);
      ASSERT_NE(result.Match, nullptr);
      EXPECT_EQ(result.Match->Name, std::to_string(digit)) << "hand seed " << hand.seed;
    }
}

// A finger draws a digit smaller or larger, anywhere, and turned a little as a phone held at an
// angle would; the nearest template is still that digit.
TEST(GestureTemplatesTest, TurnedAndScaledDigitsAreStillRecognized) {
  DollarRecognizer recognizer;
  recognizer.InitData(
      ReadTemplateFile(std::filesystem::path(OSTRAK_ASSETS_DIR) / "StreamingAssets/numbers.dat").Content);
  const struct Case { float degrees, scale; } cases[] = {{-15, 0.5f}, {10, 2.0f}, {20, 1.0f}, {-25, 4.0f}};
  for (const Case& c : cases)
    for (int digit = 0; digit < RecognizerGen::kDigitCount; ++digit) {
      // Drawn anew for every case, because the loop below changes the points in place.
      std::vector<glm::vec2> stroke = RecognizerGen::DigitStroke(digit, {0.05f, 1.0f, 1.5f, 9, 606});
      const float radians = glm::radians(c.degrees);
      // Turns each point about the origin, scales it and then moves it. With 10 degrees and scale
      // 2, (100, 0) turns to about (98.5, 17.4), grows to (197.0, 34.7) and lands at (497.0,
      // -5.3).
      for (glm::vec2& p : stroke)
        p = c.scale * glm::vec2(p.x * std::cos(radians) - p.y * std::sin(radians),
                                p.x * std::sin(radians) + p.y * std::cos(radians)) +
            glm::vec2(300, -40);
      const DollarRecognizer::Result result = recognizer.Recognize(stroke);
      ASSERT_NE(result.Match, nullptr);
      EXPECT_EQ(result.Match->Name, std::to_string(digit)) << c.degrees << " degrees, x" << c.scale;
    }
}

// There is no rejection: a scribble gets the nearest digit, with a finite score.
TEST(GestureTemplatesTest, AScribbleIsMappedToTheNearestDigit) {
  DollarRecognizer recognizer;
  recognizer.InitData(
      ReadTemplateFile(std::filesystem::path(OSTRAK_ASSETS_DIR) / "StreamingAssets/numbers.dat").Content);
  const std::vector<glm::vec2> scribble{{0, 0}, {40, 90}, {-30, 20}, {70, -10}, {5, 60}, {50, 50}, {-20, -40}};
  const DollarRecognizer::Result result = recognizer.Recognize(scribble);
  ASSERT_NE(result.Match, nullptr);
  EXPECT_TRUE(std::isfinite(result.Score)) << result.Score;
  EXPECT_GT(result.Score, 0);
}

TEST(GestureTemplatesTest, TheShippedFileIsWhatTheToolWritesAndABrokenCopyIsRefused) {
  testing_support::TempFolder folder;
  const std::filesystem::path rebuilt = folder.path() / "numbers.dat";
  // Runs the built tool as a separate process, so its argument handling and file writing are
  // tested too. Its output is shown if it fails.
  const auto run = testing_support::RunShellCommand(std::string(OSTRAK_BINARY_DIR) +
                                                    "/tools/recognizergen/ostrak-recognizergen " + rebuilt.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto shipped =
      Ostrak::Utils::LoadDataFile(std::filesystem::path(OSTRAK_ASSETS_DIR) / "StreamingAssets/numbers.dat");
  const auto written = Ostrak::Utils::LoadDataFile(rebuilt);
  // Both reads must have succeeded before the optionals are dereferenced, here and in the loop
  // below.
  ASSERT_TRUE(shipped && written);
  EXPECT_EQ(*shipped, *written) << "the shipped templates are not the tool's";

  // Cuts the file to nothing, to a short start, to half and to one byte less than whole. The last
  // is the strictest: losing a single byte at the end must be an error, not a slightly shorter
  // library.
  for (const size_t length : {size_t{0}, size_t{17}, shipped->size() / 2, shipped->size() - 1}) {
    const std::vector<std::uint8_t> cut(shipped->begin(), shipped->begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW((void)Ostrak::SaveFormat::Read<RecognizerData>(cut), Ostrak::SaveFormatError) << length;
  }
}

// Gives each test its own folder, world and running core systems. The order in SetUp matters: the
// folders exist before the application is configured with them, and the systems that serve file
// reads start last.
class RegconizerGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::CommandLine options;
    options.headless = true;
    options.dataDir = (folder.path() / "data").string();
    options.assetsDir = folder.path().string();
    // Created empty, so a generator finds no library until a test has saved one.
    std::filesystem::create_directories(folder.path() / "StreamingAssets");
    ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(options, folder.path())));
    // The packaged folder is read through web requests, which the core systems pump.
    coreSystems = engine::StartCoreSystems(world);
  }
  // Stops the systems explicitly while the world and the folder still exist.
  void TearDown() override { coreSystems.reset(); }

  // Each call makes a new label and points sampleText at it, so after a second call the tests read
  // the newest generator's label. The text starts as "old" so that clearing it on waking can be
  // seen.
  RegconizerGenerator& CreateGenerator() {
    engine::SceneObject& object = *engine::SceneObject::Create("Generator");
    engine::SceneObject& label = *engine::SceneObject::Create("Result");
    sampleText = label.AddComponent<engine::Text>();
    sampleText->SetText("old");
    // Inactive while its references are set, so it wakes up with them as a loaded scene would.
    object.SetActive(false);
    auto* generator = object.AddComponent<RegconizerGenerator>();
    generator->sampleText = sampleText;
    object.SetActive(true);
    return *generator;
  }

  // Plays a stroke as the event system would: press, one drag per further point, release. The
  // press position is taken from the press raycast and later ones from the current raycast, so
  // each is set in its own field. The stroke must have at least one point.
  void Draw(RegconizerGenerator& generator, const std::vector<glm::vec2>& stroke) {
    engine::PointerEventData event;
    event.pointerPressRaycast.worldPosition = glm::vec3(stroke.front(), 5);
    generator.OnPointerDown(event);
    for (size_t i = 1; i < stroke.size(); ++i) {
      event.pointerCurrentRaycast.worldPosition = glm::vec3(stroke[i], 5);
      generator.OnDrag(event);
    }
    generator.OnPointerUp(event);
  }

  testing_support::TempFolder folder;
  engine::World world;
  std::unique_ptr<engine::EngineSystem> coreSystems;
  engine::Text* sampleText = nullptr;
};

TEST_F(RegconizerGeneratorTest, WithoutALibraryItIsReadyAtOnceAndRecognizesNothing) {
  RegconizerGenerator& generator = CreateGenerator();
  // No frame has run since the generator was created, so readiness cannot depend on a later
  // update.
  EXPECT_TRUE(generator.IsReady());
  EXPECT_EQ(sampleText->text(), "");
  Draw(generator, RecognizerGen::DigitStroke(3, {}));
  EXPECT_EQ(sampleText->text(), "Unrecognize!");
}

TEST_F(RegconizerGeneratorTest, SavedTemplatesAreRecognizedAndReadBackByTheNextAuthor) {
  RegconizerGenerator& author = CreateGenerator();
  Draw(author, RecognizerGen::DigitStroke(7, {}));
  // Takes no points: it stores the stroke just drawn under this name, so each Draw must come
  // before its SavePattern.
  author.SavePattern("7");
  Draw(author, RecognizerGen::DigitStroke(0, {}));
  author.SavePattern("0");
  EXPECT_TRUE(author.HasChanged());
  author.SaveData();
  // Saving clears the changed flag, which the two new templates had set.
  EXPECT_FALSE(author.HasChanged());

  RegconizerGenerator& next = CreateGenerator();
  // With a library present, loading goes through a web request and needs frames to finish, so the
  // test runs them until the generator is ready, for at most ten seconds.
  ASSERT_TRUE(testing_support::RunFramesUntil(
      world, [&] { return next.IsReady(); }, std::chrono::seconds(10)));
  // The order is that of saving, 7 before 0, not numeric order.
  EXPECT_EQ(next.Recognizer().EnumerateGestures(), (std::vector<std::string>{"7", "0"}));
  // Drawn with another lean, width and seed than the saved 7, so a match needs real recognition
  // rather than equal points.
  Draw(next, RecognizerGen::DigitStroke(7, {0.1f, 0.9f, 2.0f, 6, 9}));
  EXPECT_EQ(sampleText->text(), "7 -- ");
  // The text read back must equal what the first generator still holds in memory, so saving and
  // loading lose nothing.
  EXPECT_EQ(next.Data().Content, author.Data().Content);
}

}  // namespace
