// The contact sheet of two fake levels: its size, each level's pair in its cell the right way up,
// the names lettered under the pairs, and a missing frame crossed out and reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "tools/gallery/ContactSheet.h"

namespace {

using Gallery::Colour;
using Gallery::Picture;

// A frame of the 1080 x 2340 reference screen shrunk five times: one colour above, another below,
// so a picture turned upside down shows.
struct FakeFrame {
  Colour top;
  Colour bottom;
};

constexpr FakeFrame ALPHA_FIRST{{220, 30, 30, 255}, {90, 10, 10, 255}};
constexpr FakeFrame ALPHA_LAST{{30, 200, 40, 255}, {10, 80, 20, 255}};
constexpr FakeFrame BETA_FIRST{{40, 60, 230, 255}, {15, 25, 100, 255}};
constexpr FakeFrame BETA_LAST{{230, 210, 40, 255}, {100, 90, 10, 255}};

void WriteFakeFrame(const std::filesystem::path& file, FakeFrame frame) {
  Picture picture(216, 468, frame.bottom);
  picture.FillRect(0, 0, 216, 234, frame.top);
  const engine::DecodedImage image = picture.ToDecoded();
  const engine::Status written = engine::ImageCodec::WritePng(file, image.width, image.height, image.rgba);
  ASSERT_TRUE(written) << written.error();
}

bool Near(Colour a, Colour b) {
  const auto close = [](int x, int y) { return x - y < 6 && y - x < 6; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

bool IsInk(Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// The ink pixels of a box, as a pattern of where they are.
std::vector<bool> InkIn(const Picture& sheet, const Gallery::Box& box) {
  std::vector<bool> ink;
  for (int y = box.top; y < box.top + box.height; ++y)
    for (int x = box.left; x < box.left + box.width; ++x) ink.push_back(IsInk(sheet.At(x, y)));
  return ink;
}

int Count(const std::vector<bool>& pattern) {
  int count = 0;
  for (const bool on : pattern) count += on ? 1 : 0;
  return count;
}

class ContactSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFakeFrame(folder.path() / "Alpha_1_first.png", ALPHA_FIRST);
    WriteFakeFrame(folder.path() / "Alpha_1_last.png", ALPHA_LAST);
    WriteFakeFrame(folder.path() / "Beta_2_first.png", BETA_FIRST);
    WriteFakeFrame(folder.path() / "Beta_2_last.png", BETA_LAST);
  }

  Picture Compose(const std::vector<std::string>& names, int columns = Gallery::SheetLayout::DEFAULT_COLUMNS) {
    Gallery::SheetLayout layout;
    layout.columns = columns;
    return Gallery::ComposeContactSheet(Gallery::LevelsInFolder(folder.path(), names), layout, problems);
  }

  static Gallery::SheetLayout LayoutFor(int levels, int columns) {
    Gallery::SheetLayout layout;
    layout.levels = levels;
    layout.columns = columns;
    return layout;
  }

  testing_support::TempFolder folder;
  std::vector<std::string> problems;
};

TEST_F(ContactSheetTest, TheSheetHoldsOneCellPerLevelInRowsOfTheColumnsAsked) {
  struct Case {
    int columns;
    int width, height;
  };
  // Cells of 392 x 442 (two 180 x 390 frames, their gap, padding and label), 16 apart, 24 of margin.
  for (const Case& c : {Case{8, 848, 490}, Case{2, 848, 490}, Case{1, 440, 948}}) {
    const Picture sheet = Compose({"Alpha_1", "Beta_2"}, c.columns);
    EXPECT_EQ(sheet.Width(), c.width) << c.columns << " columns";
    EXPECT_EQ(sheet.Height(), c.height) << c.columns << " columns";
  }
  EXPECT_TRUE(problems.empty());
}

TEST_F(ContactSheetTest, EachLevelsFirstFrameStandsLeftOfItsLastTheRightWayUp) {
  for (const int columns : {2, 1}) {
    const Picture sheet = Compose({"Alpha_1", "Beta_2"}, columns);
    const Gallery::SheetLayout layout = LayoutFor(2, columns);
    const struct {
      Gallery::Box box;
      FakeFrame frame;
      const char* what;
    } expected[] = {{layout.FirstFrame(0), ALPHA_FIRST, "Alpha_1 first"},
                    {layout.LastFrame(0), ALPHA_LAST, "Alpha_1 last"},
                    {layout.FirstFrame(1), BETA_FIRST, "Beta_2 first"},
                    {layout.LastFrame(1), BETA_LAST, "Beta_2 last"}};
    for (const auto& e : expected) {
      EXPECT_TRUE(Near(sheet.At(e.box.CentreX(), e.box.top + e.box.height / 4), e.frame.top)) << e.what;
      EXPECT_TRUE(Near(sheet.At(e.box.CentreX(), e.box.top + e.box.height * 3 / 4), e.frame.bottom)) << e.what;
      // The frame fills its box to the edges: same proportions as the box.
      EXPECT_TRUE(Near(sheet.At(e.box.left, e.box.top), e.frame.top)) << e.what;
      EXPECT_TRUE(Near(sheet.At(e.box.left + e.box.width - 1, e.box.top + e.box.height - 1), e.frame.bottom)) << e.what;
    }
  }
}

TEST_F(ContactSheetTest, EachPairHasItsOwnNameLetteredUnderIt) {
  const Picture sheet = Compose({"Alpha_1", "Beta_2"});
  const Gallery::SheetLayout layout = LayoutFor(2, 8);
  const std::vector<bool> alpha = InkIn(sheet, layout.Label(0));
  const std::vector<bool> beta = InkIn(sheet, layout.Label(1));
  EXPECT_GT(Count(alpha), 100) << "no lettering under Alpha_1";
  EXPECT_GT(Count(beta), 100) << "no lettering under Beta_2";
  EXPECT_NE(alpha, beta) << "both pairs carry the same label";
  // Lettering stays in its strip, away from the frames above it.
  for (const int level : {0, 1})
    for (const Gallery::Box& frame : {layout.FirstFrame(level), layout.LastFrame(level)})
      EXPECT_EQ(Count(InkIn(sheet, frame)), 0) << "ink on a frame of level " << level;
}

TEST_F(ContactSheetTest, ANameTooLongForItsCellIsShrunkToFitInsideIt) {
  const std::string longName = "AVeryLongLevelNameThatWouldRunFarPastItsCell_12";
  std::filesystem::copy_file(folder.path() / "Alpha_1_first.png", folder.path() / (longName + "_first.png"));
  std::filesystem::copy_file(folder.path() / "Alpha_1_last.png", folder.path() / (longName + "_last.png"));
  const Picture sheet = Compose({longName, "Beta_2"});
  const Gallery::SheetLayout layout = LayoutFor(2, 8);
  const Gallery::Box label = layout.Label(0);
  EXPECT_GT(Count(InkIn(sheet, label)), 100);
  // Nothing spills into the gap beside the cell or into the next cell's label.
  const Gallery::Box gap{label.left + label.width, label.top, layout.cellGap, label.height};
  EXPECT_EQ(Count(InkIn(sheet, gap)), 0);
  const Gallery::Box edges[] = {{label.left, label.top, 2, label.height},
                                {label.left + label.width - 2, label.top, 2, label.height}};
  for (const Gallery::Box& edge : edges) EXPECT_EQ(Count(InkIn(sheet, edge)), 0);
}

TEST_F(ContactSheetTest, AMissingOrBrokenFrameIsCrossedOutAndReportedWhileTheRestIsDrawn) {
  std::filesystem::remove(folder.path() / "Alpha_1_last.png");
  folder.Write("Beta_2_first.png", "\x89PNG\r\n\x1a\n cut short");
  const Picture sheet = Compose({"Alpha_1", "Beta_2"});
  const Gallery::SheetLayout layout = LayoutFor(2, 8);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Alpha_1_last.png"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("missing"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("Beta_2_first.png"), std::string::npos) << problems[1];
  // The good frames are there; the bad ones are tiles crossed corner to corner in red.
  EXPECT_TRUE(Near(sheet.At(layout.FirstFrame(0).CentreX(), layout.FirstFrame(0).top + 50), ALPHA_FIRST.top));
  EXPECT_TRUE(Near(sheet.At(layout.LastFrame(1).CentreX(), layout.LastFrame(1).top + 50), BETA_LAST.top));
  for (const Gallery::Box& tile : {layout.LastFrame(0), layout.FirstFrame(1)}) {
    const Colour centre = sheet.At(tile.CentreX(), tile.CentreY());
    EXPECT_GT(centre.r, 150) << "the cross meets in the middle";
    EXPECT_LT(centre.g, 100);
  }
}

TEST(PictureScalingTest, AFrameShrinksToTheLargestSizeThatFitsKeepingItsProportions) {
  struct Case {
    int width, height, boxWidth, boxHeight;
    int expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {1080, 2340, 180, 390, 180, 390},  // the reference screen, six times smaller
      {425, 922, 180, 390, 180, 390},    // a window's frame of about the same proportions
      {400, 200, 180, 390, 180, 90},     // a landscape frame in a portrait box
      {100, 100, 180, 390, 180, 180},    // a small frame grows to the box
  };
  for (const Case& c : cases) {
    const Picture scaled = Picture(c.width, c.height, {}).ScaledToFit(c.boxWidth, c.boxHeight);
    EXPECT_EQ(scaled.Width(), c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(scaled.Height(), c.expectedHeight) << c.width << "x" << c.height;
  }
}

TEST(PictureScalingTest, EachShrunkPixelIsTheMeanOfTheSourcePixelsItCovers) {
  // Stripes one pixel wide, black and white, shrink to an even grey instead of one of the two.
  Picture stripes(8, 4, {0, 0, 0, 255});
  for (int x = 1; x < 8; x += 2) stripes.FillRect(x, 0, 1, 4, {255, 255, 255, 255});
  const Picture grey = stripes.ScaledToFit(4, 2);
  ASSERT_EQ(grey.Width(), 4);
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(grey.At(x, 1).r, 128, 1) << x;
}

}  // namespace
