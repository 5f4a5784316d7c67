// The canvas's paint count, exact to the pixel: the tile layout of stencils, the brush's 8 x 8
// windows, stamps anywhere on (and off) the canvas against a pixel-by-pixel reference, closed
// stencil pixels, the 95 % line, stamp spacing along a stroke, and the drawn stamp covering exactly
// the pixels counted. The canvas is built here around small pictures made in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Assets.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "gameplay/TileBitmap.h"
#include "support/LogCapture.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using StencilGame::DrawCanvas;

// Checks a stencil canvas's count of painted pixels by building a small canvas in code and
// stamping on it. Build sets up the camera, brush and canvas, and Begin then lays a stencil whose
// closed pixels start out as set bits, so finished work is the bit count minus the closed count.
// Tests stamp by pixel corner, by canvas-local point or by world stroke, then compare the canvas's
// bit map and counts, or the draws queued for the frame, with values worked out by hand or by a
// slow pixel loop. Where draws are counted, the queue is emptied first.
constexpr int kBrushLayer = 17;
// The red channel decides whether a pixel is open: 255 here against 112 in kClosed. Alpha plays no
// part in the bits.
constexpr Color32 kOpen{255, 255, 255, 0};
constexpr Color32 kClosed{112, 133, 181, 255};

std::shared_ptr<Texture2D> Picture(int width, int height, const std::function<bool(int, int)>& on, Color32 yes,
                                   Color32 no) {
  auto texture = std::make_shared<Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, on(x, y) ? yes : no);
  return texture;
}

std::shared_ptr<Texture2D> Stencil(int width, int height, const std::function<bool(int, int)>& open) {
  return Picture(width, height, open, kOpen, kClosed);
}

std::shared_ptr<Texture2D> Brush(int width, int height, const std::function<bool(int, int)>& paints) {
  return Picture(width, height, paints, Color32{255, 255, 255, 255}, Color32{0, 0, 0, 0});
}

// An irregular brush: no symmetry to hide a row or column mix-up.
std::shared_ptr<Texture2D> LopsidedBrush() {
  // Pixel (1, 1) gives 21 % 5 = 1 and paints; (2, 0) gives 14 % 5 = 4 and does not. The second
  // condition also empties a 3 x 3 corner at columns 15 to 17, rows 0 to 2.
  return Brush(18, 12, [](int x, int y) { return (x * 7 + y * 13 + x * y) % 5 < 3 && !(x > 14 && y < 3); });
}

// Reads one bit of a map stored as one 64-bit word per 8 x 8 tile, tiles row by row. On a map 8
// tiles wide, pixel (13, 9) is word 1 + 8 * 1 = 9, bit 5 + 8 * 1 = 13. There is no bounds check,
// so x and y must lie on the canvas. A set bit means painted or closed.
bool IsSet(const std::vector<uint64_t>& words, int groupCols, int x, int y) {
  const uint64_t word = words[static_cast<size_t>(x / 8 + groupCols * (y / 8))];
  return (word >> ((x % 8) + 8 * (y % 8))) & 1u;
}

// Holds the world, the log and the canvas for one test. Build must run before Begin or PointFor,
// since both go through the canvas pointer that it fills in.
class CanvasCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stamp and the painting draw with the stencil game's own shader assets.
    engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
    world.CreateScene("Canvas test");
  }
  void TearDown() override { engine::Assets::ClearCache(); }

  DrawCanvas& Build(int columns, int rows, const std::shared_ptr<Texture2D>& brushPicture) {
    engine::SceneObject& eye = *engine::SceneObject::Create("Canvas Camera");
    // The camera sits far from the canvas object at (1, 2, 0). Stamps are placed around the
    // camera, so tests subtract its position to get back to canvas coordinates.
    eye.transform().SetPosition({0, -50, -5});
    camera = eye.AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(10);
    // The target's size is the canvas's size in pixels: 64 x 48 here gives a map of 8 x 6 tiles.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(columns, rows, false));

    engine::SceneObject& stamp = *engine::SceneObject::Create("Brush Stamp");
    stamp.SetActive(false);
    stamp.SetLayer(kBrushLayer);
    stamp.AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
    auto stampMaterial = std::make_shared<engine::Material>("Resources/Stencil/Shaders/Brush.shader");
    stampMaterial->SetMainTexture(brushPicture);
    stamp.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(stampMaterial);

    engine::SceneObject& painting = *engine::SceneObject::Create("Painting");
    painting.AddComponent<engine::MeshFilter>()->SetPrimitive("Quad");
    painting.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("Resources/Stencil/Shaders/Paint.shader"));

    engine::SceneObject& holder = *engine::SceneObject::Create("Canvas");
    // Inactive while the component is added and its references are filled in, so that the canvas
    // first becomes active with all of them set.
    holder.SetActive(false);
    holder.transform().SetPosition({1, 2, 0});
    // With a canvas 8 brushes across, as in the stroke test, this scale makes one brush size equal
    // one world unit.
    holder.transform().SetLocalScale({8, 8, 1});
    canvas = holder.AddComponent<DrawCanvas>();
    canvas->brushObject = &stamp;
    canvas->canvasCamera = camera;
    canvas->drawCanvasRenderer = painting.GetComponent<engine::Renderer>();
    holder.SetActive(true);
    return *canvas;
  }

  void Begin(const std::shared_ptr<Texture2D>& stencil) {
    canvas->BeginDraw(engine::Color::White(), stencil,
                      TileBitmap::OpenPixels(*stencil, stencil->width(), stencil->height()));
  }

  // The canvas-local point (in brush sizes from the centre) whose stamp centre is pixel corner (a, b).
  glm::vec2 PointFor(float a, float b) const {
    // Maps pixel 0 to minus half the canvas size and the last edge to plus half. On 512 pixels
    // with a canvas size of 8, corner 64 becomes 64 / 512 * 8 - 4 = -3.
    return {a / static_cast<float>(canvas->brushCanvas.canvasCol) * canvas->brushCanvas.canvasSize -
                canvas->brushCanvas.canvasSize * 0.5f,
            b / static_cast<float>(canvas->brushCanvas.canvasRow) * canvas->brushCanvas.canvasSize -
                canvas->brushCanvas.canvasSize * 0.5f};
  }

  // Taking the draws also removes them, so a call just before a stamp or stroke leaves the next
  // call with that action's draws alone.
  std::vector<engine::ImmediateDraw> TakeStamps() {
    return engine::Graphics::TakeDrawsForFrame(engine::Time::frameCount());
  }

  engine::World world;
  testing_support::LogCapture log;
  // Both pointers are null until Build and do not own what they point to; the components belong to
  // their scene objects.
  engine::Camera* camera = nullptr;
  DrawCanvas* canvas = nullptr;
};

struct PixelCase {
  int x, y;
};

class StencilTileLayout : public ::testing::TestWithParam<PixelCase> {};

// A 24 x 16 picture has 3 x 2 tiles, hence six words. With a single open pixel, one word holds one
// bit and the others must be zero, which catches swapped axes as well as stray bits.
TEST_P(StencilTileLayout, PutsEachOpenPixelInItsTileAndBit) {
  const auto [px, py] = GetParam();
  const auto stencil = Stencil(24, 16, [&](int x, int y) { return x == px && y == py; });
  const std::vector<uint64_t> words = TileBitmap::OpenPixels(*stencil, 24, 16);
  ASSERT_EQ(words.size(), 6u);
  for (size_t tile = 0; tile < words.size(); ++tile) {
    // Pixel (13, 9) belongs to tile 1 + 3 * 1 = 4, bit 13. Pixel (23, 15) is tile 5, bit 63, which
    // is why the shifted one has to be 64 bits wide.
    const bool mine = tile == static_cast<size_t>(px / 8 + 3 * (py / 8));
    EXPECT_EQ(words[tile], mine ? uint64_t{1} << ((px % 8) + 8 * (py % 8)) : 0u) << "tile " << tile;
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, StencilTileLayout,
                         ::testing::Values(PixelCase{0, 0}, PixelCase{7, 0}, PixelCase{0, 7}, PixelCase{7, 7},
                                           PixelCase{8, 0}, PixelCase{23, 15}, PixelCase{13, 9}));

TEST(StencilTileBits, OnlyRedOf255IsOpen) {
  const auto stencil = std::make_shared<Texture2D>(8, 8);
  stencil->SetPixel32(0, 0, {255, 0, 0, 255});
  // Red of 254 is closed even though the pixel is fully transparent, while the opaque pixel before
  // it is open. Bits 0 and 2 remain, giving 0b101.
  stencil->SetPixel32(1, 0, {254, 255, 255, 0});
  stencil->SetPixel32(2, 0, {255, 255, 255, 0});
  EXPECT_EQ(TileBitmap::OpenPixels(*stencil, 8, 8), std::vector<uint64_t>{0b101});
}

TEST(StencilTileBits, BrushWindowsHoldEveryEightByEightCutOfTheBrush) {
  const auto brush = LopsidedBrush();
  const std::vector<uint64_t> windows = TileBitmap::BrushWindows(*brush);
  // An 8-wide window still touches the brush when it starts anywhere from column -7 to the last
  // column, so there are width + 7 positions per row. For the 18 x 12 brush that is 25 x 19 = 475
  // windows.
  const int stride = brush->width() + 7;
  ASSERT_EQ(windows.size(), static_cast<size_t>((brush->height() + 7) * stride));
  // Parts of a window hanging over the brush's edge must read as unpainted, so coordinates outside
  // the picture return false before any pixel is fetched.
  const auto paints = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < brush->width() && y < brush->height() && brush->GetPixel32(x, y).r != 0;
  };
  long wrong = 0;
  // Window (r, c) starts at brush pixel (c - 7, r - 7). Window 0 therefore overlaps the brush at
  // pixel (0, 0) alone, held in its last bit, k = 7 and j = 7.
  for (int r = 0; r < brush->height() + 7; ++r)
    for (int c = 0; c < stride; ++c)
      for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 8; ++k)
          wrong += ((windows[static_cast<size_t>(r * stride + c)] >> (k + 8 * j)) & 1u) != paints(c - 7 + k, r - 7 + j);
  EXPECT_EQ(wrong, 0);
}

TEST_F(CanvasCoverage, StampsCountExactlyThePixelsTheBrushCovers) {
  const auto brush = LopsidedBrush();
  DrawCanvas& c = Build(64, 48, brush);
  // With everything open no bit is set beforehand, so the canvas's bit count can be compared
  // directly with the reference's.
  Begin(Stencil(64, 48, [](int, int) { return true; }));
  // Kept across all the stamps and never cleared, so a pixel covered twice must still be counted
  // once.
  std::vector<bool> reference(64 * 48, false);
  // Inside, on tile seams, half off every edge and wholly off the canvas.
  const std::vector<std::pair<int, int>> stamps = {{30, 20}, {8, 8},   {17, 13}, {0, 0},     {64, 48},  {-5, 30},
                                                   {70, 10}, {40, -7}, {33, 53}, {-40, -40}, {200, 20}, {9, 47}};
  for (const auto& [a, b] : stamps) {
    c.brushCanvas.StampCoverage(a, b);
    for (int r = 0; r < brush->height(); ++r)
      for (int col = 0; col < brush->width(); ++col) {
        // The stamp's centre is a pixel corner, with half the brush on either side. At (33, 53)
        // the 12 rows run from 47 to 58, so just row 47 lands on the canvas.
        const int x = a - brush->width() / 2 + col, y = b - brush->height() / 2 + r;
        if (x >= 0 && y >= 0 && x < 64 && y < 48 && brush->GetPixel32(col, r).r != 0)
          reference[static_cast<size_t>(y * 64 + x)] = true;
      }
    long wrong = 0, set = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        wrong += IsSet(c.brushCanvas.canvasMap, c.brushCanvas.canvasGroupCol, x, y) !=
                 reference[static_cast<size_t>(y * 64 + x)];
        set += reference[static_cast<size_t>(y * 64 + x)];
      }
    // Checked after each stamp, and fatal, so the message names the first stamp that went wrong
    // instead of a sum of later errors.
    ASSERT_EQ(wrong, 0) << "after the stamp at " << a << ", " << b;
    ASSERT_EQ(c.brushCanvas.canvasBitCount, set);
  }
}

TEST_F(CanvasCoverage, PaintingOverClosedPixelsChangesNothing) {
  DrawCanvas& c = Build(64, 64, Brush(16, 16, [](int, int) { return true; }));
  Begin(Stencil(64, 64, [](int x, int) { return x < 32; }));
  // The closed right half counts as set from the start: 32 * 64 = 2048 of 4096 bits. The finish
  // check must leave these out, or a half-closed canvas would begin half painted.
  EXPECT_EQ(c.canvasMaskBitCount, 32 * 64);
  EXPECT_EQ(c.brushCanvas.canvasBitTotal, 64 * 64);
  EXPECT_FALSE(c.HasFinishedDrawing());
  c.brushCanvas.StampCoverage(48, 32);  // columns 40 to 55: all closed
  c.brushCanvas.StampCoverage(60, 60);
  EXPECT_EQ(c.brushCanvas.canvasBitCount, c.canvasMaskBitCount);
  c.brushCanvas.StampCoverage(32, 32);  // columns 24 to 39: the left half of it is open
  // Of the 16 x 16 stamp, columns 24 to 31 are open, so the count grows by 8 * 16 = 128.
  EXPECT_EQ(c.brushCanvas.canvasBitCount - c.canvasMaskBitCount, 8 * 16);
}

struct FinishCase {
  int unreachableOpenPixels;  // an open strip no stamp reaches
  bool finished;
};

class CanvasFinishLine : public CanvasCoverage, public ::testing::WithParamInterface<FinishCase> {};

// Pins the threshold as inclusive, with one open pixel between passing and failing.
TEST_P(CanvasFinishLine, NeedsNinetyFivePercentOfTheOpenArea) {
  DrawCanvas& c = Build(64, 64, Brush(16, 16, [](int, int) { return true; }));
  // 38 x 25 = 950 open pixels that the stamps below cover exactly, and a strip they never reach:
  // 950 of 1000 is 95 %, 950 of 1001 is 94.9 %.
  const int strip = GetParam().unreachableOpenPixels;
  Begin(
      Stencil(64, 64, [&](int x, int y) { return (x >= 8 && x < 46 && y >= 8 && y < 33) || (y == 50 && x < strip); }));
  // Centres 16, 32 and 38 cover columns 8 to 45, and 16 and 25 cover rows 8 to 32. The stamps
  // overlap, so the exact 950 also shows that repeated painting adds nothing.
  for (const int a : {16, 32, 38})
    for (const int b : {16, 25}) c.brushCanvas.StampCoverage(a, b);
  EXPECT_EQ(c.brushCanvas.canvasBitCount - c.canvasMaskBitCount, 950);
  EXPECT_EQ(c.HasFinishedDrawing(), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(AtTheLine, CanvasFinishLine,
                         ::testing::Values(FinishCase{50, true}, FinishCase{51, false}, FinishCase{0, true}));

// Painted over open is 0 of 0 here, which has to count as done; otherwise such a layer could never
// be completed.
TEST_F(CanvasCoverage, AStencilWithNothingOpenIsFinishedAtOnce) {
  DrawCanvas& c = Build(64, 64, Brush(16, 16, [](int, int) { return true; }));
  Begin(Stencil(64, 64, [](int, int) { return false; }));
  EXPECT_TRUE(c.HasFinishedDrawing());
}

TEST_F(CanvasCoverage, AStencilOfAnotherSizeIsCountedAsTheCanvasShowsIt) {
  DrawCanvas& c = Build(64, 64, Brush(16, 16, [](int, int) { return true; }));
  // Row 16 of 32 lands at row 32 of 64, so the open half grows from 16 * 32 pixels to 32 * 64 on
  // the canvas.
  const auto halfOpen = Stencil(32, 32, [](int, int y) { return y >= 16; });
  c.BeginDraw(engine::Color::White(), halfOpen, TileBitmap::OpenPixels(*halfOpen, 32, 32));
  EXPECT_EQ(c.brushCanvas.canvasBitTotal - c.canvasMaskBitCount, 64 * 32);
  EXPECT_FALSE(IsSet(c.brushCanvas.canvasMap, c.brushCanvas.canvasGroupCol, 10, 32));  // the upper half is open
  EXPECT_TRUE(IsSet(c.brushCanvas.canvasMap, c.brushCanvas.canvasGroupCol, 10, 31));
  // The size mismatch is accepted, but it must leave an entry in the log.
  EXPECT_FALSE(log.entries.empty());
}

struct StrokeCase {
  float length;  // in brush sizes
  int stamps;
};

class CanvasStroke : public CanvasCoverage, public ::testing::WithParamInterface<StrokeCase> {};

// The expected number is the length divided by half a brush, rounded up, with at least one stamp:
// 0.51 gives 2, 2.1 gives 5, and a stroke of length 0 still gives 1.
TEST_P(CanvasStroke, StampsAtMostHalfABrushApartEndingAtTheFinger) {
  DrawCanvas& c = Build(512, 512, Brush(64, 64, [](int, int) { return true; }));
  ASSERT_FLOAT_EQ(c.brushCanvas.canvasSize, 8);
  TakeStamps();
  // A diagonal stroke from the canvas centre, between world points.
  const glm::vec2 direction = glm::normalize(glm::vec2(3, 4));
  const glm::vec2 from{-1.25f, -0.5f};
  const glm::vec2 to = from + direction * GetParam().length;
  // Dividing by the canvas size turns brush sizes into the canvas's local range of -0.5 to 0.5.
  // The start point (-1.25, -0.5) becomes world (-0.25, 1.5).
  const auto world = [&](glm::vec2 p) { return c.transform().TransformPoint({p / c.brushCanvas.canvasSize, 0}); };
  c.Draw(world(from), world(to));
  const std::vector<engine::ImmediateDraw> stamps = TakeStamps();
  ASSERT_EQ(static_cast<int>(stamps.size()), GetParam().stamps);
  const float pixel = c.brushCanvas.canvasSize / 512.f;
  const glm::vec3 eye = camera->transform().position();
  for (size_t i = 0; i < stamps.size(); ++i) {
    // Counting from i + 1 leaves out the start point and puts the last stamp on the end point. For
    // length 2.1 the five stamps are 0.42 apart.
    const glm::vec2 expected = from + (to - from) * (static_cast<float>(i + 1) / static_cast<float>(stamps.size()));
    const glm::vec2 centre = glm::vec2(glm::vec3(stamps[i].matrix[3]) - eye);
    // Snapped to a pixel corner, within half a pixel of the stroke's point.
    EXPECT_NEAR(centre.x, expected.x, pixel * 0.5f + 1e-4f);
    EXPECT_NEAR(centre.y, expected.y, pixel * 0.5f + 1e-4f);
    // The remainder is the distance to the nearest whole pixel, so near zero means the centre sits
    // on a pixel corner.
    EXPECT_NEAR(std::remainder(centre.x / pixel, 1.f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(centre.y / pixel, 1.f), 0, 1e-3f);
    if (i > 0) {
      // Snapping can move each centre by up to half a pixel on both axes, about 1.41 pixels for a
      // pair. Two pixels of slack cover that.
      EXPECT_LE(glm::distance(centre, glm::vec2(glm::vec3(stamps[i - 1].matrix[3]) - eye)), 0.5f + 2 * pixel);
    }
    EXPECT_EQ(stamps[i].layer, kBrushLayer);
    EXPECT_EQ(stamps[i].camera, camera);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, CanvasStroke,
                         ::testing::Values(StrokeCase{0, 1}, StrokeCase{0.3f, 1}, StrokeCase{0.5f, 1},
                                           StrokeCase{0.51f, 2}, StrokeCase{2, 4}, StrokeCase{2.1f, 5}));

// Ties the picture to the count: the draw's matrix is projected into target pixels and the same
// rectangle is then looked up in the bit map.
TEST_F(CanvasCoverage, TheDrawnStampCoversExactlyThePixelsCounted) {
  // A brush wider than tall on a canvas wider than tall: the placement must hold on both axes.
  DrawCanvas& c = Build(96, 64, Brush(20, 16, [](int, int) { return true; }));
  Begin(Stencil(96, 64, [](int, int) { return true; }));
  TakeStamps();
  c.brushCanvas.Stamp(PointFor(40.3f, 21.8f));  // snaps to the corner of pixel (40, 22)
  const std::vector<engine::ImmediateDraw> stamps = TakeStamps();
  ASSERT_EQ(stamps.size(), 1u);
  // The quad's corners are at plus and minus 0.5, so its matrix followed by the camera gives the
  // stamp's edges in target pixels.
  const auto onTarget = [&](float x, float y) {
    return camera->WorldToScreenPoint(glm::vec3(stamps[0].matrix * glm::vec4(x, y, 0, 1)));
  };
  const glm::vec3 low = onTarget(-0.5f, -0.5f), high = onTarget(0.5f, 0.5f);
  EXPECT_NEAR(low.x, 40 - 10, 1e-3);
  EXPECT_NEAR(low.y, 22 - 8, 1e-3);
  EXPECT_NEAR(high.x, 40 + 10, 1e-3);
  EXPECT_NEAR(high.y, 22 + 8, 1e-3);
  // And those are the pixels counted: columns 30 to 49, rows 14 to 29.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x)
      ASSERT_EQ(IsSet(c.brushCanvas.canvasMap, c.brushCanvas.canvasGroupCol, x, y),
                x >= 30 && x < 50 && y >= 14 && y < 30)
          << x << "," << y;
}

TEST_F(CanvasCoverage, StampCentresHalfwayBetweenPixelsGoToTheEvenOne) {
  DrawCanvas& c = Build(64, 64, Brush(16, 16, [](int, int) { return true; }));
  Begin(Stencil(64, 64, [](int, int) { return true; }));
  // Rounding halves up would give 21 and 34, and rounding them down 20 and 33. One even and one
  // odd case together tell round-half-to-even from both.
  c.brushCanvas.Stamp(PointFor(20.5f, 33.5f));  // corners 20 and 34
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(IsSet(c.brushCanvas.canvasMap, c.brushCanvas.canvasGroupCol, x, y),
                x >= 12 && x < 28 && y >= 26 && y < 42)
          << x << "," << y;
}

}  // namespace
