// The stencil level counts painted pixels exactly from these pictures, so their pixel values are the
// game's data: checked here value by value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/texgen/DecodedPng.h"

namespace {

// A picture that fails to decode is recorded as a failure and comes back as an empty 0 x 0 one.
// ASSERT cannot be used in a function that returns a value, so the caller runs on, and its loops
// over width and height then read no pixels.
DecodedPng Load(const std::string& file) {
  auto png = DecodePng(ReadBytes(AssetsRoot() / "Textures" / "Stencil" / file));
  EXPECT_TRUE(png) << file << ": " << png.error();
  return std::move(png).value_or(DecodedPng());
}

// The parameter is the picture's name without its _mask.png ending.
class TexGenStencilMask : public ::testing::TestWithParam<const char*> {};

TEST_P(TexGenStencilMask, IsExactlyOpenOrClosedAndFitsTheTileBitmap) {
  const DecodedPng mask = Load(std::string(GetParam()) + "_mask.png");
  ASSERT_GT(mask.width, 0);
  // The canvas is tracked in 8 x 8 tiles, and every stencil has the canvas's size.
  EXPECT_EQ(mask.width, 512);
  EXPECT_EQ(mask.height, 512);
  EXPECT_EQ(mask.width % 8, 0);
  // Bad pixels are counted and judged once after the loop, so a wrong picture gives one message
  // and not up to 262144.
  long open = 0;
  long partial = 0;
  long disagreeing = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int alpha = mask.Alpha(x, y);
      partial += alpha != 0 && alpha != 255;
      const bool openByRed = mask.Red(x, y) == 255;
      // Open means red 255 and alpha 0 together. A pixel with red 254 and alpha 0 is counted here,
      // since the two channels no longer say the same.
      disagreeing += openByRed != (alpha == 0);
      open += openByRed;
    }
  }
  EXPECT_EQ(partial, 0) << "pixels with partial alpha";
  EXPECT_EQ(disagreeing, 0) << "pixels where red and alpha tell open and closed apart differently";
  const double share = static_cast<double>(open) / (mask.width * mask.height);
  // Of the 262144 pixels at least 52429 and at most 183500 must be open.
  EXPECT_GE(share, 0.20);
  EXPECT_LE(share, 0.70);
}

TEST_P(TexGenStencilMask, LeavesAClosedFrameSoTheBrushCannotPaintOffThePicture) {
  const DecodedPng mask = Load(std::string(GetParam()) + "_mask.png");
  // One index walks all four edges, which works because the masks are square.
  for (int i = 0; i < mask.width; ++i) {
    EXPECT_EQ(mask.Alpha(i, 0), 255);
    EXPECT_EQ(mask.Alpha(i, mask.height - 1), 255);
    EXPECT_EQ(mask.Alpha(0, i), 255);
    EXPECT_EQ(mask.Alpha(mask.width - 1, i), 255);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, TexGenStencilMask,
                         ::testing::Values("heart", "star", "car", "fish", "house", "flower", "cat_face", "rocket"));

struct BrushCase {
  const char* file;
  int size;
  bool soft;
};

class TexGenBrush : public ::testing::TestWithParam<BrushCase> {};

TEST_P(TexGenBrush, IsRoundEvenAndFadesToNothingAtItsEdge) {
  const BrushCase& c = GetParam();
  const DecodedPng brush = Load(c.file);
  // Stops here on a wrong size, because the loops below use one number for both sides and would
  // read outside a picture that is not square.
  ASSERT_EQ(brush.width, c.size);
  ASSERT_EQ(brush.height, c.size);
  // The coverage windows are cut for even sizes above 8.
  EXPECT_EQ(brush.width % 2, 0);
  EXPECT_GT(brush.width, 8);
  const int n = brush.width;
  for (int i = 0; i < n; ++i) {
    for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, n - 1}, std::pair{0, i}, std::pair{n - 1, i}}) {
      const std::uint8_t* p = brush.Pixel(x, y);
      // Colour has to be zero along with alpha, since what counts as painted is read from red.
      EXPECT_TRUE(p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0) << "edge pixel " << x << "," << y;
    }
  }
  // Mirrored both ways and across the diagonal: a stamp looks the same whichever way it lands.
  long asymmetric = 0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int a = brush.Alpha(x, y);
      // Pixel 0 of 64 is paired with 63, so the mirror line runs between pixels 31 and 32.
      asymmetric += a != brush.Alpha(n - 1 - x, y) || a != brush.Alpha(x, n - 1 - y) || a != brush.Alpha(y, x);
    }
  }
  EXPECT_EQ(asymmetric, 0);
  // Full strength in the middle, never rising on the way out.
  const int middle = n / 2;
  EXPECT_EQ(brush.Alpha(middle, middle), 255);
  for (int x = middle + 1; x < n; ++x) {
    EXPECT_LE(brush.Alpha(x, middle), brush.Alpha(x - 1, middle)) << "at " << x;
  }
  // Equal radii, equal strength: the stamp is round, not square.
  const int diagonalStep = static_cast<int>(std::lround((n * 0.3) / std::sqrt(2.0)));
  EXPECT_NEAR(brush.Alpha(middle + diagonalStep, middle + diagonalStep),
              brush.Alpha(middle + static_cast<int>(std::lround(n * 0.3)), middle), c.soft ? 24 : 1);
}

TEST_P(TexGenBrush, CountsAsPaintedExactlyWhereItShows) {
  const BrushCase& c = GetParam();
  const DecodedPng brush = Load(c.file);
  long painted = 0;
  long partial = 0;
  for (int y = 0; y < brush.height; ++y) {
    for (int x = 0; x < brush.width; ++x) {
      // Red and alpha must be non-zero at the same pixels; otherwise paint would be counted where
      // none is seen, or seen where none is counted.
      EXPECT_EQ(brush.Red(x, y) != 0, brush.Alpha(x, y) != 0) << x << "," << y;
      painted += brush.Red(x, y) != 0;
      partial += brush.Alpha(x, y) != 0 && brush.Alpha(x, y) != 255;
    }
  }
  // A disc filling its square, less the edge it keeps clear.
  const double disc = 3.14159265 * (brush.width * 0.5 - 1.5) * (brush.width * 0.5 - 1.5);
  if (c.soft) {
    EXPECT_GT(partial, painted / 2) << "a soft brush fades over most of its area";
    EXPECT_NEAR(static_cast<double>(painted), disc * 0.78, disc * 0.12);
  } else {
    EXPECT_NEAR(static_cast<double>(painted), disc, disc * 0.05);
    // For size 64 the limit is 512 pixels. The rim is about 192 long, so the smoothed ring must
    // average less than 3 pixels in width.
    EXPECT_LT(partial, 8 * brush.width) << "a hard brush is solid but for one smoothed ring";
  }
}

// Gives names such as soft_64. The file name would not do, as GoogleTest allows only letters,
// digits and underscores here.
std::string BrushName(const ::testing::TestParamInfo<BrushCase>& brush) {
  return std::string(brush.param.soft ? "soft_" : "hard_") + std::to_string(brush.param.size);
}

INSTANTIATE_TEST_SUITE_P(EveryBrush, TexGenBrush,
                         ::testing::Values(BrushCase{"brush_soft_64.png", 64, true},
                                           BrushCase{"brush_hard_64.png", 64, false},
                                           BrushCase{"brush_soft_128.png", 128, true},
                                           BrushCase{"brush_hard_128.png", 128, false}),
                         BrushName);

}  // namespace
