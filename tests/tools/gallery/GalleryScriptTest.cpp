// scripts/gallery run for real on two shipped levels: the game plays them in a window under
// xvfb-run, and the sheet, the page and both levels' frames come out. Skipped without xvfb-run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ImageCodec.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace {

// The gallery script is run as a user would run it, with its settings passed through the
// environment and its result judged from exit code, printed text and files. The full run needs a
// virtual display, so it first asks the shell for xvfb-run and skips when there is none. The
// refusal test has no such check and must pass on either kind of machine.
bool HasXvfbRun() { return testing_support::RunShellCommand("command -v xvfb-run").exitCode == 0; }

testing_support::CommandOutcome RunGallery(const std::string& levels, const std::filesystem::path& out) {
  // The assignments before the script's path apply to this one run and leave the test's own
  // environment alone. The single quotes keep a list such as PinPull_1 HexDrop_1 together as one
  // value.
  std::string command = "OSTRAK_BUILD_DIR=" OSTRAK_BINARY_DIR " OSTRAK_GALLERY_LEVELS='";
  command += levels;
  command += "' " OSTRAK_SOURCE_DIR "/scripts/gallery ";
  command += out.string();
  return testing_support::RunShellCommand(command);
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GalleryScriptTest, PlaysTheNamedLevelsAndWritesTheirSheetPageAndFrames) {
  if (!HasXvfbRun()) GTEST_SKIP() << "no xvfb-run";
  testing_support::TempFolder folder;
  const std::filesystem::path out = folder.path() / "gallery";
  const testing_support::CommandOutcome run = RunGallery("PinPull_1 HexDrop_1", out);
  // A failed run stops the test here, since the files checked below would not be there to read.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 1 of 2: PinPull_1 WIN"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("level 2 of 2: HexDrop_1 WIN"), std::string::npos) << run.output;

  const engine::Expected<engine::DecodedImage> decoded =
      engine::ImageCodec::Decode(FileText(out / "contact-sheet.png"));
  ASSERT_TRUE(decoded) << decoded.error();
  const engine::DecodedImage& sheet = *decoded;
  EXPECT_EQ(sheet.width, 848) << "two cells side by side";
  EXPECT_EQ(sheet.height, 490);
  const std::string page = FileText(out / "index.html");
  for (const std::string frame : {"PinPull_1_first", "PinPull_1_last", "HexDrop_1_first", "HexDrop_1_last"}) {
    EXPECT_TRUE(std::filesystem::exists(out / "frames" / (frame + ".png"))) << frame;
    EXPECT_NE(page.find("src=\"frames/" + frame + ".png\""), std::string::npos) << frame;
  }
  // Only the levels asked for are kept.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out / "frames"), {}), 4);
}

TEST(GalleryScriptTest, ALevelTheBuildLacksIsRefusedWithTheLevelsThereAre) {
  testing_support::TempFolder folder;
  // One known level beside the unknown one shows that a single wrong name refuses the whole
  // request.
  const testing_support::CommandOutcome run = RunGallery("PinPull_1 NoSuchLevel_9", folder.path() / "gallery");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("no level NoSuchLevel_9 in this build"), std::string::npos) << run.output;
  // PopCorn_3 was not asked for, so it can appear only because the message lists the levels that
  // exist.
  EXPECT_NE(run.output.find("PopCorn_3"), std::string::npos) << run.output;
}

}  // namespace
