// Sliced and tiled pictures over rectangles of any size: where the cell edges fall, what part of
// the picture each cell shows, and that the cells cover the rectangle exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SliceGeometry.h"

namespace engine {
namespace {

// Checks the shapes that BuildSliced and BuildTiled make by reducing them to a few comparable
// facts: the distinct cell edges along each axis, the number of quads and the summed area. A table
// of cases runs through one parameterized test, where the tile size picks the builder. Separate
// tests then look at texture coordinates, the limit on the number of tiles and mirroring.
std::vector<float> DistinctXs(const FilledShape& shape) {
  std::set<float> xs;
  // Rounding to thousandths makes corners that differ only by float error count as one edge, and
  // the set hands the edges back in rising order.
  for (const glm::vec2& p : shape.positions) xs.insert(std::round(p.x * 1000.f) / 1000.f);
  return {xs.begin(), xs.end()};
}

std::vector<float> DistinctYs(const FilledShape& shape) {
  std::set<float> ys;
  for (const glm::vec2& p : shape.positions) ys.insert(std::round(p.y * 1000.f) / 1000.f);
  return {ys.begin(), ys.end()};
}

// Adds up the triangles' areas without regard to their winding. An overlap raises the sum above
// the rectangle's area and a gap lowers it.
float CoveredArea(const FilledShape& shape) {
  double area = 0;
  for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
    const glm::vec2 a = shape.positions[shape.triangles[i]], b = shape.positions[shape.triangles[i + 1]],
                    c = shape.positions[shape.triangles[i + 2]];
    area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5;
  }
  return static_cast<float>(area);
}

// A 100 x 100 picture over the whole texture whose border is 20 units (0.2 of it) on every side.
SliceFrame Bordered(float border = 20, bool fillCenter = true) {
  // The picture counts as 100 units wide, so a border of 10 becomes 0.1 in texture coordinates.
  return {{0, 0, 1, 1}, glm::vec4(border), glm::vec4(border / 100.f), fillCenter};
}

struct SliceCase {
  std::string name;
  Rect rect;
  SliceFrame frame;
  glm::vec2 tile;  // zero: sliced
  std::vector<float> xs, ys;
  size_t quads;
};

// gtest puts this into the test's name, so each case needs a unique name made of letters, digits
// or underscores.
std::string SliceCaseName(const ::testing::TestParamInfo<SliceCase>& param) { return param.param.name; }

class SliceLayout : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceLayout, CellEdgesAndCoverage) {
  const SliceCase& c = GetParam();
  const FilledShape shape = c.tile == glm::vec2(0) ? BuildSliced(c.rect, c.frame) : BuildTiled(c.rect, c.frame, c.tile);
  EXPECT_EQ(DistinctXs(shape), c.xs);
  EXPECT_EQ(DistinctYs(shape), c.ys);
  // A quad is two triangles, which makes six indices.
  EXPECT_EQ(shape.triangles.size(), c.quads * 6);
  ASSERT_EQ(shape.uv.size(), shape.positions.size());
  // With the centre left out the cells no longer fill the rectangle, so -1 turns the area check
  // off.
  const float expectedArea = c.frame.fillCenter ? c.rect.width * c.rect.height : -1;
  if (expectedArea >= 0) {
    EXPECT_NEAR(CoveredArea(shape), expectedArea, expectedArea * 1e-5f);
  }
}

// In the 30-wide case two borders of 20 do not fit; both shrink to 15, the middle column vanishes
// and 2 columns by 3 rows leave 6 quads. In the 130-wide tiled case the middle is 110 wide and
// takes tiles of 50, 50 and 10, so 5 columns by 3 rows give 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliceLayout,
    ::testing::Values(
        SliceCase{"SlicedKeepsBorders", {0, 0, 300, 100}, Bordered(), {0, 0}, {0, 20, 280, 300}, {0, 20, 80, 100}, 9},
        SliceCase{"SlicedBordersShrinkTogetherWhenTooWide",
                  {0, 0, 30, 100},
                  Bordered(),
                  {0, 0},
                  {0, 15, 30},
                  {0, 20, 80, 100},
                  6},
        SliceCase{"SlicedWithoutBorderIsOneQuad", {0, 0, 300, 100}, Bordered(0), {0, 0}, {0, 300}, {0, 100}, 1},
        SliceCase{"SlicedWithoutCentre",
                  {0, 0, 300, 100},
                  Bordered(20, false),
                  {0, 0},
                  {0, 20, 280, 300},
                  {0, 20, 80, 100},
                  8},
        SliceCase{"TiledRepeatsAtTileSizeAndCutsTheLast",
                  {0, 0, 250, 100},
                  Bordered(0),
                  {100, 100},
                  {0, 100, 200, 250},
                  {0, 100},
                  3},
        SliceCase{"TiledKeepsBordersAndTilesTheMiddle",
                  {0, 0, 130, 100},
                  Bordered(10),
                  {50, 80},
                  {0, 10, 60, 110, 120, 130},
                  {0, 10, 90, 100},
                  15},
        SliceCase{"TiledSmallerThanATileShowsPartOfOne",
                  {-40, -20, 30, 60},
                  Bordered(0),
                  {100, 100},
                  {-40, -10},
                  {-20, 40},
                  1}),
    SliceCaseName);

TEST(SliceGeometry, BorderCellsShowTheBorderAndTheLastTileShowsPartOfThePicture) {
  // Picture middle 0.2..0.8; a 250-wide tiled run of 100-unit tiles ends with half a tile.
  const FilledShape tiled = BuildTiled({0, 0, 250, 100}, Bordered(0), {100, 100});
  float lastTileU = 0;
  // Only corners on the right edge count. The last tile starts at 200 and is cut after 50 of its
  // 100 units, so it ends at u = 0.5.
  for (size_t i = 0; i < tiled.positions.size(); ++i)
    if (tiled.positions[i].x > 249.f) lastTileU = std::max(lastTileU, tiled.uv[i].x);
  EXPECT_NEAR(lastTileU, 0.5f, 1e-5f);

  const FilledShape sliced = BuildSliced({0, 0, 300, 100}, Bordered());
  for (size_t i = 0; i < sliced.positions.size(); ++i) {
    const float x = sliced.positions[i].x;
    // Border and middle cells meet at this edge, and the corners of both must show the same point
    // of the picture, or a seam would appear.
    if (std::abs(x - 20) < 1e-3f) {
      EXPECT_NEAR(sliced.uv[i].x, 0.2f, 1e-5f);
    }
    if (std::abs(x - 280) < 1e-3f) {
      EXPECT_NEAR(sliced.uv[i].x, 0.8f, 1e-5f);
    }
  }
}

// At the requested size this would take 2000 by 2000 tiles. The lower limit keeps the tiles from
// growing much more than they need to.
TEST(SliceGeometry, ATinyTileGrowsUntilTheTilesFit) {
  const FilledShape shape = BuildTiled({0, 0, 1000, 1000}, Bordered(0), {0.5f, 0.5f});
  EXPECT_LE(shape.triangles.size() / 6, static_cast<size_t>(kMaxTiles));
  EXPECT_GT(shape.triangles.size() / 6, static_cast<size_t>(kMaxTiles / 2));
  EXPECT_NEAR(CoveredArea(shape), 1e6f, 1.f);
}

TEST(SliceGeometry, MirroringStaysWithinTheRectangle) {
  const Rect rect{10, 0, 100, 50};
  FilledShape shape = BuildSliced(rect, Bordered(20));
  const std::vector<float> before = DistinctXs(shape);
  MirrorShape(shape, rect, true, false);
  // Mirroring maps x to 120 - x, so 10 and 110 swap, as do 30 and 90. The set of edges stays the
  // same, which is why the texture coordinates are checked as well.
  EXPECT_EQ(DistinctXs(shape), (std::vector<float>{10, 30, 90, 110}));
  EXPECT_EQ(before, DistinctXs(shape));
  // The picture's left border now lies on the right.
  for (size_t i = 0; i < shape.positions.size(); ++i)
    if (shape.uv[i].x == 0.f) {
      EXPECT_NEAR(shape.positions[i].x, 110, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
