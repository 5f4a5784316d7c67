// The gallery's index page and the composer's command line, as scripts/gallery calls it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"
#include "tools/gallery/GalleryIndex.h"

namespace {

// These tests hold the gallery's page and its sheet composer to what a reader and the calling
// script rely on. Two of them build the HTML in memory and search the text for headings, image
// paths and escaped characters. The last runs the real composer through a shell and, for each
// command line, checks the exit code and the printed message. It then reads the page back from
// disk, because a missing frame is reported without stopping the output.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GalleryIndexTest, ListsEveryLevelWithItsTwoFramesAndLinksTheSheet) {
  const std::vector<Gallery::GalleryLevel> levels = Gallery::LevelsInFolder("frames", {"PinPull_1", "SOS_2"});
  const std::string html = Gallery::GalleryIndexHtml(levels, "contact-sheet.png");
  EXPECT_NE(html.find("href=\"contact-sheet.png\""), std::string::npos);
  size_t previous = 0;
  for (const std::string name : {"PinPull_1", "SOS_2"}) {
    const size_t heading = html.find("<h2>" + name + "</h2>");
    ASSERT_NE(heading, std::string::npos) << name;
    EXPECT_GT(heading, previous) << name << " out of order";
    previous = heading;
    // The search starts at the level's own heading, so an image placed above it does not count.
    EXPECT_NE(html.find("src=\"frames/" + name + "_first.png\"", heading), std::string::npos) << name;
    EXPECT_NE(html.find("src=\"frames/" + name + "_last.png\"", heading), std::string::npos) << name;
  }
}

TEST(GalleryIndexTest, NamesAndPathsAreEscapedSoTheyCannotBreakThePage) {
  const std::string html = Gallery::GalleryIndexHtml({{"A<b>&\"c", "f\"x.png", "l.png"}}, "sheet.png");
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  // The ampersand has to be escaped before the other characters: done after them, the `&lt;` made
  // from `<` would turn into `&amp;lt;`.
  EXPECT_NE(html.find("<h2>A&lt;b&gt;&amp;&quot;c</h2>"), std::string::npos) << html;
  EXPECT_NE(html.find("src=\"f&quot;x.png\""), std::string::npos) << html;
}

std::string ComposerCommand(const std::string& arguments) {
  std::string command = OSTRAK_BINARY_DIR;
  command += "/ostrak-gallery-sheet ";
  command += arguments;
  return command;
}

TEST(GallerySheetToolTest, ExitCodesTellAMissingFrameFromABadCommandLine) {
  testing_support::TempFolder folder;
  const std::string frames = (folder.path() / "frames").string();
  const std::string out = (folder.path() / "out").string();
  // The frames folder exists but stays empty, so Nowhere_1 is a well-formed request whose pictures
  // are absent. The output folder is left for the composer to create.
  std::filesystem::create_directories(frames);
  struct Case {
    std::string arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {frames + " " + out + " Nowhere_1", 1, "Nowhere_1_first.png: missing"},
      {frames + " " + out, 2, "no levels named"},
      {frames + " " + out + " --columns 0 Nowhere_1", 2, "--columns needs a positive number"},
      {frames, 2, "usage"},
  };
  for (const Case& c : cases) {
    const testing_support::CommandOutcome run = testing_support::RunShellCommand(ComposerCommand(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  // The run with the missing level still wrote the sheet and the page.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "out" / "contact-sheet.png"));
  // The page lies in out and the frames in its sibling folder, so the link has to climb one level
  // first.
  EXPECT_NE(ReadText(folder.path() / "out" / "index.html").find("src=\"../frames/Nowhere_1_last.png\""),
            std::string::npos);
}

}  // namespace
