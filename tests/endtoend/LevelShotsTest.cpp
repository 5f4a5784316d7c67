// --level-shots: a windowed autoplay (under xvfb-run) keeps the first frame of a short level and
// the frame in which it is won, taken before the host's badge and result view could come up.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "engine/render/ImageCodec.h"
#include "support/Succeeded.h"
#include "support/Screenshots.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace {

// Mesa and dbus leave allocations behind at exit, which a sanitizer build would count as leaks.
constexpr const char* kWindowLauncher = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ";

testing_support::CommandOutcome RunGameWith(const std::string& launcher, const std::string& arguments) {
  std::string command = launcher;
  command += OSTRAK_BINARY_DIR;
  command += "/ostrak-puzzles ";
  command += arguments;
  return testing_support::RunShellCommand(command);
}

engine::DecodedImage ReadShot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto image = engine::ImageCodec::Decode(bytes.str());
  EXPECT_TRUE(testing_support::Succeeded(image)) << file;
  return std::move(image).value_or(engine::DecodedImage{});
}

// The frame the game says it wrote the picture at; the latest, since a retried level writes again.
std::optional<long> WrittenAtFrame(const std::string& output, const std::string& file) {
  const std::regex line(std::regex_replace(file, std::regex(R"([.])"), R"(\.)") + R"( written at frame (\d+))");
  std::optional<long> frame;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
    frame = std::stol((*it)[1]);
  return frame;
}

std::optional<long> ReportedFrames(const std::filesystem::path& report, const std::string& level) {
  std::ifstream in(report);
  const std::regex line("\"level\":\"" + level + "\",\"result\":\"WIN\",\"frames\":(\\d+)");
  for (std::string text; std::getline(in, text);)
    if (std::smatch match; std::regex_search(text, match, line)) return std::stol(match[1]);
  return std::nullopt;
}

double ShareOfPixelsThatDiffer(const engine::DecodedImage& a, const engine::DecodedImage& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++differing;
  return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

TEST(LevelShotsTest, AShortLevelLeavesItsFirstFrameAndTheFrameInWhichItIsWon) {
  if (testing_support::RunShellCommand("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
  testing_support::TempFolder folder;
  const auto shots = folder.path() / "shots";
  const auto report = folder.path() / "report.jsonl";
  // PinPull_1 is won in three seconds; the boot and a first-run notice come before it.
  const testing_support::CommandOutcome run =
      RunGameWith(kWindowLauncher, "--autoplay --offline --seed 1 --level PinPull_1 --frames 1500 --data-dir " +
                                       (folder.path() / "data").string() + " --level-shots " + shots.string() +
                                       " --report " + report.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const engine::DecodedImage first = ReadShot(shots / "PinPull_1_first.png");
  const engine::DecodedImage last = ReadShot(shots / "PinPull_1_last.png");
  ASSERT_GT(first.width, 0);
  ASSERT_EQ(first.width, last.width);
  ASSERT_EQ(first.height, last.height);
  EXPECT_GT(testing_support::DistinctColours(first), 60u) << "the first frame looks blank";
  EXPECT_GT(testing_support::DistinctColours(last), 60u) << "the last frame looks blank";
  // The girl has reached her sweetheart and a pin is out; the tower around them has not moved.
  const double changed = ShareOfPixelsThatDiffer(first, last);
  EXPECT_GT(changed, 0.01) << "the last frame shows the level as it began";
  EXPECT_LT(changed, 0.5) << "the last frame is not the level any more";

  // Taken in the frame the level ended (the report counts its frames from its beginning, seen by the
  // host in that frame or the next), long before the badge's clip ends and the result view comes.
  const std::optional<long> begun = WrittenAtFrame(run.output, "PinPull_1_first.png");
  const std::optional<long> ended = WrittenAtFrame(run.output, "PinPull_1_last.png");
  const std::optional<long> frames = ReportedFrames(report, "PinPull_1");
  ASSERT_TRUE(begun && ended && frames) << run.output;
  EXPECT_GE(*ended - *begun, *frames - 1);
  EXPECT_LE(*ended - *begun, *frames);
}

TEST(LevelShotsTest, TheFrameAScreenshotAsksForIsDrawnThoughOtherFramesAreNot) {
  if (testing_support::RunShellCommand("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
  testing_support::TempFolder folder;
  const auto screenshot = folder.path() / "splash.png";
  const testing_support::CommandOutcome run = RunGameWith(
      kWindowLauncher, "--offline --frames 200 --screenshot " + screenshot.string() + " --at-frame 150 --data-dir " +
                           (folder.path() / "data").string() + " --level-shots " + (folder.path() / "shots").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(testing_support::DistinctColours(ReadShot(screenshot)), 20u) << "the splash was not drawn";
}

TEST(LevelShotsTest, AHeadlessRunIsRefusedSinceItDrawsNothing) {
  testing_support::TempFolder folder;
  const testing_support::CommandOutcome run =
      RunGameWith("", "--headless --frames 10 --level-shots " + folder.path().string());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--level-shots needs a window"), std::string::npos) << run.output;
}

}  // namespace
