// The drawing library's promises that the pictures rely on: edges covered by the share of the pixel
// inside them, source-over blending, exact binary fills, seamless noise and faithful PNG output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/texgen/DecodedPng.h"
#include "tools/texgen/Font.h"
#include "tools/texgen/Image.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/Painter.h"
#include "tools/texgen/Shape.h"

namespace {

using namespace TexGen;

// Adds up coverage in pixels: a full pixel counts 1 and a half-covered one 0.5, so an opaque fill
// on a clear image sums to the area of its shape.
double TotalAlpha(const Image& image) {
  double sum = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      sum += image.At(x, y).a;
    }
  }
  return sum;
}

TEST(TexGenPainter, AntiAliasedFillsCoverTheShapesArea) {
  // The rounded rectangle is 40.5 by 27.5 less what its four corners of radius 6 cut away, (4 -
  // pi) * 36, or about 30.9. The ring's border of 6 is centred on radius 20, so it runs from 17 to
  // 23.
  const struct {
    const char* name;
    Shape shape;
    double area;
  } cases[] = {
      {"circle", Circle({32.3f, 31.7f}, 20), 3.14159265 * 400},
      {"rounded rect", RoundedRect(10.25f, 12.5f, 50.75f, 40, 6), 40.5 * 27.5 - (4 - 3.14159265) * 36},
      {"triangle", Polygon({{8, 8}, {56, 8}, {8, 40}}), 48 * 32 / 2.0},
      {"ring", Border(Circle({32, 32}, 20), 6), 3.14159265 * (23 * 23 - 17 * 17)},
  };
  for (const auto& c : cases) {
    Image image(64, 64);
    Fill(image, c.shape, WHITE);
    EXPECT_NEAR(TotalAlpha(image), c.area, c.area * 0.01) << c.name;
  }
}

TEST(TexGenPainter, AnEdgeThroughAPixelCentreCoversHalfOfIt) {
  Image image(8, 1);
  // Pixel 3 has its centre at 3.5, right on the edge. The direction given points out of the filled
  // side, so pixel 2 is full and pixel 4 empty.
  Fill(image, HalfPlane({3.5f, 0}, {1, 0}), WHITE);
  EXPECT_FLOAT_EQ(image.At(2, 0).a, 1.0f);
  EXPECT_FLOAT_EQ(image.At(3, 0).a, 0.5f);
  EXPECT_FLOAT_EQ(image.At(4, 0).a, 0.0f);
}

TEST(TexGenPainter, BlendsSourceOverKeepingStraightColour) {
  Image image(2, 1, {0, 0, 0, 1});
  image.Set(1, 0, CLEAR_WHITE);
  // White at half coverage over opaque black: the colour is 0.5 * 1 + 0.5 * 0 = 0.5, and the alpha
  // is 0.5 + 0.5 * 1 = 1.
  image.Blend(0, 0, {1, 1, 1, 1}, 0.5f);
  image.Blend(1, 0, {1, 0, 0, 0.5f}, 1.0f);
  EXPECT_FLOAT_EQ(image.At(0, 0).r, 0.5f);
  EXPECT_FLOAT_EQ(image.At(0, 0).a, 1.0f);
  // Over a clear pixel the colour stays pure; only the alpha is partial.
  EXPECT_EQ(image.At(1, 0), (Rgba{1, 0, 0, 0.5f}));
}

TEST(TexGenPainter, BinaryFillsWriteOnlyTheTwoGivenColours) {
  Image image(32, 32);
  // The inside colour is fully clear, so it can only show up if the fill replaces pixels; blending
  // it in would leave no trace.
  const Rgba in{1, 1, 1, 0};
  const Rgba out{0.2f, 0.3f, 0.4f, 1};
  FillBinary(image, Circle({16, 16}, 9.3f), in, out);
  int inside = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgba p = image.At(x, y);
      ASSERT_TRUE(p == in || p == out);
      inside += p == in;
    }
  }
  // The area is about 271.7. Whole pixels are counted, so the rim may add or lose a few.
  EXPECT_NEAR(inside, 3.14159265 * 9.3 * 9.3, 12);
}

TEST(TexGenPainter, WrappedFillsComeBackInOnTheOtherSide) {
  Image image(16, 16);
  // The circle is centred on the left edge and spans x from -4 to 4. Its left half comes back at
  // 12 to 16, which fills pixel 14 and leaves pixel 8 untouched.
  FillWrapped(image, Circle({0, 8}, 4), Solid(WHITE));
  EXPECT_FLOAT_EQ(image.At(1, 8).a, 1.0f);
  EXPECT_FLOAT_EQ(image.At(14, 8).a, 1.0f);
  EXPECT_FLOAT_EQ(image.At(8, 8).a, 0.0f);
}

TEST(TexGenPainter, BleedingColoursClearPixelsButLeavesThemClear) {
  Image image(5, 1);
  image.Set(0, 0, {1, 0, 0, 1});
  // Each pass carries the colour one pixel further: the first reaches pixel 1, the second pixel 2,
  // and pixel 3 keeps its clear white.
  image.BleedColourIntoClearPixels(2);
  EXPECT_EQ(image.At(1, 0), (Rgba{1, 0, 0, 0}));
  EXPECT_EQ(image.At(2, 0), (Rgba{1, 0, 0, 0}));
  EXPECT_EQ(image.At(3, 0), CLEAR_WHITE) << "beyond the passes nothing changes";
}

TEST(TexGenShapes, CombinationsKeepInsideAndOutsideApart) {
  // Distances are negative inside a shape and positive outside. Radius 7 lies in the band from 5
  // to 10, while the centre is in the hole.
  const Shape ring = Subtract(Circle({0, 0}, 10), Circle({0, 0}, 5));
  EXPECT_LT(ring.Distance({7, 0}), 0);
  EXPECT_GT(ring.Distance({0, 0}), 0);
  EXPECT_GT(ring.Distance({12, 0}), 0);
  // The move puts the bar at x 5 to 15 and y 0 to 2. The quarter turn about (5, 1) then makes it x
  // 4 to 6 and y 1 to 11, so (12, 1), inside before the turn, is now outside.
  const Shape moved = Rotate(Translate(RoundedRect(0, 0, 10, 2, 0), {5, 0}), {5, 1}, Radians(90));
  EXPECT_LT(moved.Distance({5.5f, 5}), 0) << "a bar turned upright about its left end's middle";
  EXPECT_GT(moved.Distance({12, 1}), 0);
  const Shape arc = Arc({0, 0}, 10, 2, Radians(0), Radians(90));  // twelve to three o'clock
  EXPECT_LT(arc.Distance(OnCircle({0, 0}, 10, Radians(45))), 0);
  EXPECT_GT(arc.Distance(OnCircle({0, 0}, 10, Radians(180))), 5);
  // This point is the very end of the arc's centre line. Being a full half-width inside there
  // means that the end is rounded; a flat cut would give 0.
  EXPECT_NEAR(arc.Distance({0, -10}), -1, 1e-4);
}

TEST(TexGenNoise, RepeatsOverItsPeriodSoTilesJoin) {
  const Noise noise(42);
  // Steps of an eighth add up exactly, as pixel positions over a power-of-two tile do.
  for (float x = 0; x < 4; x += 0.375f) {
    for (float y = 0; y < 4; y += 0.625f) {
      EXPECT_FLOAT_EQ(noise.Value(x, y, 4), noise.Value(x + 4, y, 4));
      // Eight is two periods, taken backwards, so negative coordinates are covered as well.
      EXPECT_FLOAT_EQ(noise.Value(x, y, 4), noise.Value(x, y - 8, 4));
      EXPECT_NEAR(noise.Fractal(x, y, 4, 3), noise.Fractal(x + 4, y + 4, 4, 3), 1e-5);
    }
  }
  EXPECT_NE(Noise(1).Hash(3, 4), Noise(2).Hash(3, 4));
}

TEST(TexGenPng, DecodesBackToTheSamePixels) {
  // Unequal sides and a pixel set in the last corner make swapped axes or a lost row show up.
  Image image(7, 3);
  image.Set(0, 0, {1, 0, 0, 1});
  image.Set(6, 2, {0.2f, 0.4f, 0.6f, 0.5f});
  const auto png = EncodePng(image);
  const auto read = DecodePng(png);
  ASSERT_TRUE(read) << read.error();
  const DecodedPng& decoded = *read;
  ASSERT_EQ(decoded.width, 7);
  ASSERT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.rgba, image.ToRgba8());
}

TEST(TexGenFont, CapitalsComeOutAtTheAskedHeightOnTheBaseline) {
  // The baseline is at y 60 and y grows downwards, so a capital 40 high reaches up to y 20.
  const Shape h = Union(Font::Bold().Glyphs("H", {10, 60}, 40));
  // Inside just above the baseline and just below the cap height, outside beyond either.
  const auto insideAt = [&](float y) {
    // Where the stems stand depends on the font, so the whole row is searched in half-pixel steps
    // instead of one chosen x.
    for (float x = 10; x < 60; x += 0.5f) {
      if (h.Distance({x, y}) < 0) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(insideAt(59.5f));
  EXPECT_TRUE(insideAt(20.5f));
  EXPECT_FALSE(insideAt(61.5f));
  EXPECT_FALSE(insideAt(18.5f));
  EXPECT_GT(Font::Bold().LineWidth("HH", 40), Font::Bold().LineWidth("H", 40));
}

}  // namespace
